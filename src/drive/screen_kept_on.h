#pragma once
// The screen stays on while the car is driven (no touch may come for a long stretch of
// road) and may go dark in the pause menu, at the game over and back in the garage.
#include "engine/component.h"

namespace fuelrun {

class ScreenKeptOn : public engine::Component {
public:
    void Update() override;
    void OnDisable() override;
};

}  // namespace fuelrun
