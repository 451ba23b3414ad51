#pragma once
// The play scene's advert placement, run once per entry: hides the banner and counts
// drives in the settings key "AddCounter"; from the third drive since the last one an
// interstitial is shown as soon as one is loaded, and the count starts again.
#include "engine/component.h"

namespace fuelrun {

constexpr const char* kAdCounterKey = "AddCounter";

class AdControlPlay : public engine::Component {
public:
    void Start() override;
};

}  // namespace fuelrun
