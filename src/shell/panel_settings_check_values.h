#pragma once
// On the garage's settings panel: sets the panel's controls from the profile each
// time the panel is shown.
#include "engine/component.h"

namespace fuelrun {

class PanelSettingsCheckValues : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace fuelrun
