#include "drive/gas_station_activator.h"

#include "drive/trigger_tag.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {
namespace {
// A car braked to a halt at the pump stays there (the brake held does not turn into
// reverse and roll it out of the station before the tank is full).
void StayAtThePump(bool stay) {
    if (auto* car = platform::PlayerVehicle()) car->stayAtRest = stay;
}
}  // namespace

void GasStationActivator::OnTriggerEnter(engine::Collider& other) {
    if (!ColliderHasTag(other, tagObject)) return;
    SetActiveIf(gasStationButton, true);
    StayAtThePump(true);
}

void GasStationActivator::GasStationActiveButton() {
    if (gasStationImage) gasStationImage->color = {0, 1, 0, 1};
    SetActiveIf(gasStationCol, true);
}

void GasStationActivator::OnTriggerExit(engine::Collider& other) {
    if (!ColliderHasTag(other, tagObject)) return;
    if (gasStationImage) gasStationImage->color = engine::Color::White();
    SetActiveIf(gasStationButton, false);
    SetActiveIf(gasStationCol, false);
    StayAtThePump(false);
}

}  // namespace fuelrun
