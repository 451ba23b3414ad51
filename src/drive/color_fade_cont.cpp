/*
 * Blends the shared material toward a target each frame and draws a new target when the second
 * runs out.
 */
#include "drive/color_fade_cont.h"

#include "engine/random.h"
#include "engine/time.h"

namespace fuelrun {

void ColorFadeCont::Update() {
    if (!rnd) return;
    float dt = engine::Time::deltaTime();
    if (timeLeft <= dt) {
        rnd->color = targetColor;
        float r = engine::Random::Value();
        float g = engine::Random::Value();
        float b = engine::Random::Value();
        targetColor = {r, g, b, 1};
        timeLeft = 1;
    } else {
        // Dividing by the time left keeps the pace even: steps of 0.25 s close 1/4, 1/3, then 1/2
        // of the gap, and the last lands on the target.
        rnd->color = engine::Lerp(rnd->color, targetColor, dt / timeLeft);
        timeLeft -= dt;
    }
}

}  // namespace fuelrun
