#pragma once
// A screen that comes in rather than popping up: while its object is switched on it
// fades in and slides up into place over a short time on real time (so screens shown
// while the game is frozen come in too). The window applies it to every widget below
// the object when drawing; the widgets themselves are not changed.
#include "engine/component.h"

namespace engine {

class PanelIntro : public Component {
public:
    float seconds = 0.18f;  // within a fifth of a second
    float slide = 18;       // canvas units it rises by

    float Opacity() const;  // 0 when switched on, 1 once in
    float Offset() const;   // canvas units still below its place

    void OnEnable() override { elapsed_ = 0; }
    void Update() override;

private:
    float Progress() const;
    float elapsed_ = 0;
};

// The intro still running on an object or on its nearest ancestor that has one, or null.
const PanelIntro* IntroOf(const class GameObject& object);

}  // namespace engine
