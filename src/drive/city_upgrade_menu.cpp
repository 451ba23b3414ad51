#include "drive/city_upgrade_menu.h"

#include "drive/play_scene_menu_manager.h"
#include "engine/ui/widget.h"
#include "garage/screen_objects.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {
namespace {
using Controller = platform::VehicleController;
// The left wheel stands for its axle. Presetting does not run the slider's handler,
// so opening the panel never changes the car (not even by clamping to the range).
void Preset(engine::Slider* slider, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}
void Apply(void (Controller::*set)(float), const engine::Slider& slider) {
    if (Controller* car = platform::PlayerVehicle()) (car->*set)(slider.value());
}
}  // namespace

void CityUpgradeMenu::OpenSuspensionMenu() {
    if (auto* menu = PlaySceneMenuManager::Instance()) menu->Close_Everything();
    ShowObject(suspensionMenu, true);
    Controller* car = platform::PlayerVehicle();
    if (!car) return;
    Preset(slider_frontCamber, car->Camber(Controller::kFrontLeft));
    Preset(slider_frontSuspension, car->SuspensionDistance(Controller::kFrontLeft));
    Preset(slider_rearCamber, car->Camber(Controller::kRearLeft));
    Preset(slider_rearSuspension, car->SuspensionDistance(Controller::kRearLeft));
}

// Back to driving, never to the upgrade panel.
void CityUpgradeMenu::CloseSuspensionMenu() {
    if (auto* menu = PlaySceneMenuManager::Instance()) menu->Open_DrivePanel();
    ShowObject(suspensionMenu, false);
}

void CityUpgradeMenu::SetFrontSuspensionDistancesBySlider(engine::Slider& slider) {
    Apply(&Controller::SetFrontSuspensionDistances, slider);
}
void CityUpgradeMenu::SetRearSuspensionDistancesBySlider(engine::Slider& slider) {
    Apply(&Controller::SetRearSuspensionDistances, slider);
}
void CityUpgradeMenu::SetFrontCambersBySlider(engine::Slider& slider) { Apply(&Controller::SetFrontCambers, slider); }
void CityUpgradeMenu::SetRearCambersBySlider(engine::Slider& slider) { Apply(&Controller::SetRearCambers, slider); }

}  // namespace fuelrun
