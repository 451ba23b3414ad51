#pragma once
// A button that takes one press each time it is shown.
#include "engine/component.h"

namespace fuelrun {

class DisableWhenClick : public engine::Component {
public:
    void DisableClick();
    void OnEnable() override;
};

}  // namespace fuelrun
