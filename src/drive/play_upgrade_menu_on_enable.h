#pragma once
// On the in-drive upgrade panel: while it is shown the driving camera trails the car
// in third person and the player can swing it round the car.
#include "engine/component.h"

namespace fuelrun {

class PlayUpgradeMenuOnEnable : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;  // orbiting off; the camera mode stays
};

}  // namespace fuelrun
