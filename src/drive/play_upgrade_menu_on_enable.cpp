/*
 * Switches the driving camera to third person with orbiting when enabled and takes back only the
 * orbiting when disabled; without a camera both do nothing.
 */
#include "drive/play_upgrade_menu_on_enable.h"

#include "platform/vehicle/driving_camera.h"

namespace fuelrun {

void PlayUpgradeMenuOnEnable::OnEnable() {
    if (auto* camera = platform::DrivingCamera::Instance()) {
        camera->SetMode(platform::CameraMode::ThirdPerson);
        camera->orbitInThirdPerson = true;
    }
}

void PlayUpgradeMenuOnEnable::OnDisable() {
    if (auto* camera = platform::DrivingCamera::Instance()) camera->orbitInThirdPerson = false;
}

}  // namespace fuelrun
