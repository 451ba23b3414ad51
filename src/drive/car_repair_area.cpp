/*
 * Trigger contacts with the chosen tag switch the button on and off; it starts hidden.
 */
#include "drive/car_repair_area.h"

#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "drive/trigger_tag.h"

namespace fuelrun {

void CarRepairArea::Start() { SetActiveIf(repairButton, false); }

void CarRepairArea::OnTriggerEnter(engine::Collider& other) {
    if (ColliderHasTag(other, objectTag)) SetActiveIf(repairButton, true);
}

void CarRepairArea::OnTriggerExit(engine::Collider& other) {
    if (ColliderHasTag(other, objectTag)) SetActiveIf(repairButton, false);
}

void CarRepairArea::RepairCar() {
    // Only raises a flag on the vehicle, so pressing again before it is handled adds nothing.
    if (auto* car = platform::PlayerVehicle()) car->repairNow = true;
}

}  // namespace fuelrun
