#pragma once
// The play scene's set-up: when the scene starts it writes the profile's upgrades for
// the handed-over car into that car's template, spawns the car as the player vehicle
// at the start marker, switches on the group of the drive mode, applies the driving
// preferences and volumes, and lets time run.
#include <array>

#include "engine/component.h"
#include "engine/single_instance.h"

namespace engine {
class GameObject;
}
namespace platform {
class VehicleController;
}

namespace fuelrun {

class PlaySceneManager : public engine::Component, public engine::SingleInstance<PlaySceneManager> {
public:
    engine::GameObject* carStartPosition = nullptr;  // spawn pose and the car reset's pose
    engine::GameObject* FreeModeGroup = nullptr;     // drive mode 0, inactive as built
    engine::GameObject* TrafficModeGroup = nullptr;  // drive mode 1, inactive as built
    engine::GameObject* ChasingModeGroup = nullptr;  // drive mode 2; active exactly during a chase
    // The car templates the spawn copies, one per car number.
    platform::VehicleController* car1 = nullptr;
    platform::VehicleController* car4 = nullptr;
    platform::VehicleController* car8 = nullptr;
    platform::VehicleController* car9 = nullptr;
    platform::VehicleController* car10 = nullptr;
    platform::VehicleController* car11 = nullptr;
    platform::VehicleController* car21 = nullptr;
    platform::VehicleController* car23 = nullptr;
    platform::VehicleController* car29 = nullptr;
    platform::VehicleController* car46 = nullptr;
    platform::VehicleController* car57 = nullptr;

    // The template field of a car number, or null for a number outside the eleven.
    platform::VehicleController** TemplateField(int carNumber);

    void Start() override;  // the scene start: music, car, mode group, preferences, time

    void PlaySceneGetCarValues();
    void SetSelectedMode();
    void SetPreferredValues();
};

}  // namespace fuelrun
