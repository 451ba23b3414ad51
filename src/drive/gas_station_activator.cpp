/*
 * Steps a refuelling visit through trigger events and a button press, reacting only to colliders
 * with the configured tag.
 */
#include "drive/gas_station_activator.h"

#include "drive/trigger_tag.h"

namespace fuelrun {

void GasStationActivator::OnTriggerEnter(engine::Collider& other) {
    if (ColliderHasTag(other, tagObject)) SetActiveIf(gasStationButton, true);
}

void GasStationActivator::GasStationActiveButton() {
    if (gasStationImage) gasStationImage->color = {0, 1, 0, 1};
    SetActiveIf(gasStationCol, true);
}

// Undoes both steps even if the button was never pressed, so the next visit starts afresh.
void GasStationActivator::OnTriggerExit(engine::Collider& other) {
    if (!ColliderHasTag(other, tagObject)) return;
    if (gasStationImage) gasStationImage->color = engine::Color::White();
    SetActiveIf(gasStationButton, false);
    SetActiveIf(gasStationCol, false);
}

}  // namespace fuelrun
