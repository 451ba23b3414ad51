#pragma once
// Keeps an object over the player vehicle, turned with its heading, after every
// update: a rig for camera viewpoints that travel with the car but not with its
// pitch and roll.
#include "engine/component.h"

namespace fuelrun {

class FollowPlayerVehicle : public engine::Component {
public:
    void LateUpdate() override;
};

}  // namespace fuelrun
