#pragma once
// The vehicle package's global settings. They live for the whole run, across scenes:
// the garage sets the handling preset when a drive starts, the play scene applies
// the player's preferences, and every car reads them.
namespace platform {

enum class HandlingPreset { Simulator = 0, Racing = 1, SemiArcade = 2, Drift = 3, Fun = 4 };
enum class SpeedUnit { Kmh = 0, Mph = 1 };
enum class ControllerType { SteeringWheel = 0, Arrows = 1, Tilt = 2 };

struct VehicleSettings {
    HandlingPreset handling = HandlingPreset::SemiArcade;
    SpeedUnit units = SpeedUnit::Kmh;
    bool automaticGear = true;
    ControllerType controller = ControllerType::Arrows;
    bool noParticleEffects = false;
    bool noSkidMarks = false;

    static VehicleSettings& Get() {
        static VehicleSettings settings;
        return settings;
    }
};

}  // namespace platform
