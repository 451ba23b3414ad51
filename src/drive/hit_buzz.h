#pragma once
// Buzzes the phone when the driven car takes a hard hit (HardHitDetector), where the
// device can and the player keeps vibration on.
#include "drive/hard_hit.h"
#include "engine/component.h"

namespace fuelrun {

class HitBuzz : public engine::Component {
public:
    void FixedUpdate() override;

private:
    HardHitDetector hits_;
    const void* car_ = nullptr;  // the car the detector follows; another one starts afresh
};

}  // namespace fuelrun
