#pragma once
// Shows the on-screen driving controls of the chosen controller type: the steering
// wheel, the left and right arrows, or neither when the phone's tilt steers. The
// pedals, nitro and handbrake are always there. It follows the setting while the
// drive runs, so a change in the pause menu shows when the drive panel returns.
#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace fuelrun {

class DriveControlsLayout : public engine::Component {
public:
    engine::GameObject* steeringWheel = nullptr;
    engine::GameObject* arrows = nullptr;

    void OnEnable() override;
    void Update() override;

private:
    void Apply();
};

}  // namespace fuelrun
