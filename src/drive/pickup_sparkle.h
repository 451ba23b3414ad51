#pragma once
// A burst of light where a pickup was when it goes away (taken by the player): the
// chase hides the collected pickup, and the hiding sets this off.
#include "engine/component.h"
#include "platform/effects.h"

namespace fuelrun {

class PickupSparkle : public engine::Component {
public:
    void OnDisable() override;

private:
    platform::effects::Jitter jitter_;
};

}  // namespace fuelrun
