#pragma once
// The phone's back key (Escape on a keyboard) pauses the drive, and resumes it from
// the pause menu. Elsewhere (game over, the tuning panels, the advert opening a drive)
// it does nothing.
#include "engine/component.h"

namespace fuelrun {

class PauseKey : public engine::Component {
public:
    void Update() override;
};

}  // namespace fuelrun
