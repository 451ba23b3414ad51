#pragma once
// Shows the on-screen driving controls of the chosen controller type: the steering
// wheel, the left and right arrows, or neither when the phone's tilt steers. The
// pedals, nitro and handbrake are always there. The gear buttons come back with the
// manual gearbox (they hide themselves with the automatic one). It follows the
// settings while the drive runs, so a change in the pause menu shows at once.
#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace fuelrun {

class DriveControlsLayout : public engine::Component {
public:
    engine::GameObject* steeringWheel = nullptr;
    engine::GameObject* arrows = nullptr;
    engine::GameObject* gearButtons = nullptr;

    void OnEnable() override;
    void Update() override;

private:
    void Apply();
};

}  // namespace fuelrun
