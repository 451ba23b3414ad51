/*
 * Derives opacity and offset from one progress value that climbs from 0 to 1 over the set seconds,
 * and lets a widget find the intro that affects it by walking up its ancestors.
 */
#include "engine/anim/panel_intro.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {

float PanelIntro::Progress() const { return seconds > 0 ? std::clamp(elapsed_ / seconds, 0.0f, 1.0f) : 1.0f; }

float PanelIntro::Opacity() const { return Progress(); }

float PanelIntro::Offset() const {
    // Halfway through, left is 0.5, so a slide of 18 leaves 18 * 0.25 = 4.5 units.
    float left = 1 - Progress();
    return slide * left * left;  // eases out: quick start, gentle arrival
}

void PanelIntro::Update() {
    if (elapsed_ < seconds) elapsed_ += Time::unscaledDeltaTime();
}

const PanelIntro* IntroOf(const GameObject& object) {
    // A finished intro is passed over, so one still running further up can be found.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* intro = o->GetComponent<PanelIntro>(); intro && intro->Opacity() < 1) return intro;
    return nullptr;
}

}  // namespace engine
