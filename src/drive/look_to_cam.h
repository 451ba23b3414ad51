#pragma once
// A sign or billboard that turns to face the driver each time it comes into view.
#include "engine/component.h"

namespace fuelrun {

class LookToCam : public engine::Component {
public:
    void OnBecameVisible() override;
};

}  // namespace fuelrun
