#pragma once
// The driven cars' marks of damage, hidden while whole: six dents over the corners and
// doors, dark cracked glass over each headlamp and a tail lamp, and a loose copy of
// the front bumper that hangs from one end. CarDamageLook shows them as the car wears.
#include "engine/engine.h"
#include "garage/car_table.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun::play_scene {

void BuildCarDamageParts(engine::Engine& e, engine::GameObject* model, const CarLook& look,
                         platform::VehicleController* car);

}  // namespace fuelrun::play_scene
