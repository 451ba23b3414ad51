#pragma once
// What speed and hits do to the whole screen while driving: the edges flash red on a
// big hit (as hard as the player's car says, CarEffects::hitFlash) and, at the high
// quality, streaks rush past the edges at speed and under nitro. Both follow the
// "no particle effects" switch and the low quality, which have neither.
#include "engine/component.h"

namespace engine {
class Image;
}

namespace fuelrun {

class HitFlashOverlay : public engine::Component {
public:
    engine::Image* vignette = nullptr;  // the whole screen, sprite "vignette"
    float strongest = 0.8f;             // its opacity at the hardest hit

    void LateUpdate() override;
};

class SpeedLinesOverlay : public engine::Component {
public:
    engine::Image* lines = nullptr;  // the whole screen, sprite "speed_lines"
    float strongest = 0.8f;
    float runsPerSecond = 1.6f;      // how fast the streaks go by

    void LateUpdate() override;

private:
    float phase_ = 0;
};

}  // namespace fuelrun
