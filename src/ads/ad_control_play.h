#pragma once
// The play scene's advert placement, run once per entry: hides the banner and counts
// drives in the settings key "AddCounter"; from the third drive since the last one an
// interstitial is shown as soon as one is loaded, and the count starts again.
// While that interstitial is up the drive stands still: time scale 0 and no control,
// so no fuel burns and the chase's countdown waits for it.
#include "engine/component.h"

namespace fuelrun {

constexpr const char* kAdCounterKey = "AddCounter";

class AdControlPlay : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    enum class Hold { None, Waiting, Holding };
    Hold hold_ = Hold::None;
    float heldTimeScale_ = 1;
    bool heldControl_ = true;
};

}  // namespace fuelrun
