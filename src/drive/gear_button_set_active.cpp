/*
 * Decides only at the moment of enabling, so after switching itself off the object needs
 * activating again from outside.
 */
#include "drive/gear_button_set_active.h"

#include "engine/game_object.h"
#include "platform/vehicle/vehicle_settings.h"

namespace fuelrun {

void GearButtonSetActive::OnEnable() { gameObject().SetActive(!platform::VehicleSettings::Get().automaticGear); }

}  // namespace fuelrun
