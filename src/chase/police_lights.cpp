/*
 * Adds up frame time and flips one flag that drives both lamps, so they are always in opposite
 * states.
 */
#include "chase/police_lights.h"

#include "engine/time.h"

namespace fuelrun {

void PoliceLights::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= interval) {
        // Time beyond the interval is dropped: 0.27 s swaps once and counts again from zero.
        elapsed_ = 0;
        redLit_ = !redLit_;
    }
    if (red) red->material = redLit_ ? redOn : off;
    if (blue) blue->material = redLit_ ? off : blueOn;
    if (redLight) redLight->SetEnabled(redLit_);
    if (blueLight) blueLight->SetEnabled(!redLit_);
}

void PoliceLights::RemapReferences(const engine::CloneMap& map) {
    red = map.Map(red);
    blue = map.Map(blue);
    redLight = map.Map(redLight);
    blueLight = map.Map(blueLight);
}

}  // namespace fuelrun
