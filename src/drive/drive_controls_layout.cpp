/*
 * Compares the settings with what is shown on enabling and on every frame, and switches only the
 * objects that differ.
 */
#include "drive/drive_controls_layout.h"

#include "garage/screen_objects.h"
#include "platform/vehicle/vehicle_settings.h"

namespace fuelrun {

void DriveControlsLayout::OnEnable() { Apply(); }
void DriveControlsLayout::Update() { Apply(); }

void DriveControlsLayout::Apply() {
    const auto& settings = platform::VehicleSettings::Get();
    auto type = settings.controller;
    bool wheel = type == platform::ControllerType::SteeringWheel;
    bool arrowsShown = type == platform::ControllerType::Arrows;
    if (steeringWheel && steeringWheel->activeSelf() != wheel) ShowObject(steeringWheel, wheel);
    if (arrows && arrows->activeSelf() != arrowsShown) ShowObject(arrows, arrowsShown);
    // Only ever switched on here; with the automatic gearbox this line leaves them as they are.
    if (gearButtons && !settings.automaticGear && !gearButtons->activeSelf()) ShowObject(gearButtons, true);
}

}  // namespace fuelrun
