/*
 * Showing a car starts a routine that waits until the garage selection exists, selects the car
 * there, and then refreshes the two displays, skipping one that has no instance.
 */
#include "garage/menu_car_enabled.h"

#include "garage/car_color_manager.h"
#include "garage/change_car_menu.h"
#include "shell/main_menu_manager.h"

namespace fuelrun {

void MenuCarEnabled::OnEnable() { StartRoutine(Announce()); }

engine::Routine MenuCarEnabled::Announce() {
    co_await engine::WaitUntil([] { return CarColorManager::Instance() != nullptr; });
    CarColorManager* selection = CarColorManager::Instance();
    selection->SelectCar(body, carNumber);
    if (auto* menu = MainMenuManager::Instance()) menu->UpdateCarInfos();
    if (auto* showcase = ChangeCarMenu::Instance()) showcase->UpdateCarValues();
}

}  // namespace fuelrun
