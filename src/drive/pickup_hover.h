#pragma once
// Turns a pickup slowly and bobs it up and down on game time, so it catches the eye
// from down the street (and stands still while the game is paused).
#include "engine/component.h"
#include "engine/math.h"

namespace fuelrun {

class PickupHover : public engine::Component {
public:
    float degreesPerSecond = 90;
    float bob = 0.25f;  // metres up and down
    void Start() override;
    void Update() override;

private:
    engine::Vec3 rest_;
    float angle_ = 0;
};

}  // namespace fuelrun
