#pragma once
// A short clip played on a widget object: its label or image pops in (shrinking from a
// larger size while it fades in), holds, then fades out. It runs on game time, so a
// paused game holds it where it is, unless it is set to run on real time. Between plays the widget keeps the look the scene
// gives it, or stays faded out when hiddenWhenIdle is set.
#include <string>

#include "engine/component.h"
#include "engine/ui/widget.h"

namespace engine {

class Animation : public Component {
public:
    std::string clipName;       // what the clip is, for scripts and logs
    float length = 1.0f;        // seconds of one play
    float popScale = 1.6f;      // size at the first instant, relative to the rect
    bool hiddenWhenIdle = true;
    bool unscaledTime = false;  // runs on real time, for screens shown while the game is frozen

    // Plays the clip from its start (restarting it when it plays already).
    void Play();
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }

    void Start() override;
    void Update() override;

private:
    void Capture();
    void Pose(float alpha, float scale);

    bool captured_ = false;
    bool playing_ = false;
    float elapsed_ = 0;
    int playCount_ = 0;
    UiRect baseRect_;
    float baseAlpha_ = 1;
};

}  // namespace engine
