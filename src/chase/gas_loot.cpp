/*
 * Turns the tagged car's entry into fuel, score and a new pickup, then hides parent.
 */
#include "chase/gas_loot.h"

#include "chase/chasing_mode_manager.h"
#include "drive/trigger_tag.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {

// With a capacity of 50, a level of 35 passes 30 and gives 50, while 20 gives 40.
float FuelAfterPickup(float level, float capacity) {
    return level > capacity - GasLoot::kFuelPerPickup ? capacity : level + GasLoot::kFuelPerPickup;
}

void GasLoot::Start() { car = platform::PlayerVehicle(); }

void GasLoot::OnTriggerEnter(engine::Collider& other) {
    if (!ColliderHasTag(other, objectTag)) return;
    if (car) car->fuelLevel = FuelAfterPickup(car->fuelLevel, car->fuelTankCapacity);
    if (auto* chase = ChasingModeManager::Instance()) {
        chase->GetScore();
        // id must be this pickup's index in gasLoots, or the draw may repeat it.
        chase->NewGasLoot(id);
    }
    SetActiveIf(parent, false);
}

}  // namespace fuelrun
