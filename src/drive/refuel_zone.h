#pragma once
// The refuel zone of a station: while the player's car stands in it the tank fills up.
// The station switches the zone on with its refuel button and off when the car leaves.
#include <string>

#include "engine/component.h"

namespace fuelrun {

class RefuelZone : public engine::Component {
public:
    std::string objectTag;      // the player car's tag
    float fuelPerSecond = 15;   // how fast the pump fills the tank

    bool carInside() const { return carInside_; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    bool carInside_ = false;
};

}  // namespace fuelrun
