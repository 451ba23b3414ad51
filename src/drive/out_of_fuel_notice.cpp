#include "drive/out_of_fuel_notice.h"

#include "drive/trigger_tag.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {

std::string OutOfFuelNotice::HintFor(bool station) {
    return station ? "Coast to the station (the pump on the map) or reset the car"
                   : "Reset the car for a full tank";
}

void OutOfFuelNotice::Update() {
    const platform::VehicleController* car = platform::PlayerVehicle();
    bool empty = car && car->useFuel && car->fuelLevel <= 0;
    if (!notice || notice->activeSelf() == empty) return;
    if (hint) hint->text = HintFor(station && station->activeInHierarchy());
    notice->SetActive(empty);
}

}  // namespace fuelrun
