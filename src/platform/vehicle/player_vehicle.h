#pragma once
// The player vehicle: the car the vehicle package registers as the player's. Every
// in-drive component reaches the driven car through PlayerVehicle(), never through a
// stored pointer; it is null until a car is spawned and again once that car is gone.
#include "engine/math.h"

namespace platform {

class VehicleController;

VehicleController* PlayerVehicle();
void SetPlayerVehicle(VehicleController* car);
// Clears the registration if it names this car (the car calls it as it goes).
void ForgetPlayerVehicle(const VehicleController* car);

// Copies a car template (an inactive object carrying a VehicleController) at a world
// pose and switches the copy on. The copy starts with every value the template holds
// now. Returns null (and logs) when the template has no controller.
VehicleController* SpawnVehicle(VehicleController& carTemplate, engine::Vec3 position, engine::Quat rotation,
                                bool registerAsPlayer, bool controllable, bool engineRunning);
inline VehicleController* SpawnPlayerVehicle(VehicleController& carTemplate, engine::Vec3 position,
                                             engine::Quat rotation) {
    return SpawnVehicle(carTemplate, position, rotation, true, true, true);
}

}  // namespace platform
