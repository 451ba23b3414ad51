#pragma once
// The manual-gear buttons: they switch themselves off when the gearbox shifts by itself.
#include "engine/component.h"

namespace fuelrun {

class GearButtonSetActive : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace fuelrun
