#pragma once
// On the upgrade shop's panel: fills the shop each time the panel is shown.
#include "engine/component.h"

namespace fuelrun {

class UpgradeMenuPanel : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace fuelrun
