/*
 * Maps stored preference numbers onto the vehicle package's one shared settings object, each
 * function writing a single field, so they can be called in any order. Nothing is saved here;
 * keeping the profile in step is left to the caller.
 */
#include "drive/driving_preferences.h"

#include "platform/vehicle/vehicle_settings.h"

namespace fuelrun {

void ApplyControlTypePreference(int controlType) {
    auto& vehicle = platform::VehicleSettings::Get();
    switch (controlType) {
        case 0: vehicle.controller = platform::ControllerType::SteeringWheel; break;
        case 1: vehicle.controller = platform::ControllerType::Arrows; break;
        case 2: vehicle.controller = platform::ControllerType::Tilt; break;
        default: break;
    }
}

void ApplyUnitPreference(int unit) {
    auto& vehicle = platform::VehicleSettings::Get();
    // Both values are tested by name, so a -1 or a 2 is not taken for mph.
    if (unit == 0) vehicle.units = platform::SpeedUnit::Kmh;
    else if (unit == 1) vehicle.units = platform::SpeedUnit::Mph;
}

void ApplyGearTypePreference(int gearType) {
    auto& vehicle = platform::VehicleSettings::Get();
    if (gearType == 0) vehicle.automaticGear = true;
    else if (gearType == 1) vehicle.automaticGear = false;
}

}  // namespace fuelrun
