#include "drive/driving_preferences.h"

#include "platform/vehicle/vehicle_settings.h"

namespace fuelrun {

void ApplyControlTypePreference(int controlType) {
    auto& vehicle = platform::VehicleSettings::Get();
    switch (controlType) {
        case 0: vehicle.controllerType = platform::ControllerType::SteeringWheel; break;
        case 1: vehicle.controllerType = platform::ControllerType::Arrows; break;
        case 2: vehicle.controllerType = platform::ControllerType::Tilt; break;
        default: break;
    }
}

void ApplyUnitPreference(int unit) {
    auto& vehicle = platform::VehicleSettings::Get();
    if (unit == 0) vehicle.speedUnit = platform::SpeedUnit::Kmh;
    else if (unit == 1) vehicle.speedUnit = platform::SpeedUnit::Mph;
}

void ApplyGearTypePreference(int gearType) {
    auto& vehicle = platform::VehicleSettings::Get();
    if (gearType == 0) vehicle.automaticGear = true;
    else if (gearType == 1) vehicle.automaticGear = false;
}

}  // namespace fuelrun
