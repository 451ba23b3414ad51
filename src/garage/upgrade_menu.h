#pragma once
// The upgrade shop: for the garage's selected car, each stat row shows how many of
// its three levels are bought, the price of the next one and a buy button; turbo and
// nitro are bought once. A row that can be bought no further shows "FULL".
#include <cstdint>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/single_instance.h"
#include "engine/ui/widget.h"

namespace fuelrun {

class UpgradeMenu : public engine::Component, public engine::SingleInstance<UpgradeMenu> {
public:
    static constexpr const char* kFullText = "FULL";

    engine::GameObject *star_topSpeed_1 = nullptr, *star_topSpeed_2 = nullptr, *star_topSpeed_3 = nullptr;
    engine::GameObject *star_acc_1 = nullptr, *star_acc_2 = nullptr, *star_acc_3 = nullptr;
    engine::GameObject *star_handling_1 = nullptr, *star_handling_2 = nullptr, *star_handling_3 = nullptr;
    engine::GameObject *star_fuel_1 = nullptr, *star_fuel_2 = nullptr, *star_fuel_3 = nullptr;
    engine::GameObject* star_nitro_all = nullptr;
    engine::GameObject* star_turbo_all = nullptr;

    engine::Text *text_TopSpeed_Value = nullptr, *text_Acc_Value = nullptr, *text_Handling_Value = nullptr,
                 *text_Fuel_Value = nullptr, *text_Nitro_Value = nullptr, *text_Turbo_Value = nullptr;
    engine::Button *button_TopSpeed_Upgrade = nullptr, *button_Acc_Upgrade = nullptr,
                   *button_Handling_Upgrade = nullptr, *button_Fuel_Upgrade = nullptr,
                   *button_Nitro_Upgrade = nullptr, *button_Turbo_Upgrade = nullptr;

    // The car the screen shows and the buy buttons act on.
    std::int32_t selectedCar = 0;
    // What the screen last showed: the price of each row's next purchase, and for the
    // stat rows the table entry (1..3) that purchase stores. The buy buttons charge
    // and store exactly these.
    std::int32_t upgrade_Value_speed = 0, upgrade_Value_acc = 0, upgrade_Value_handling = 0,
                 upgrade_Value_fuel = 0, upgrade_Value_nitro = 0, upgrade_Value_turbo = 0;
    std::int32_t upgrade_Level_speed = 0, upgrade_Level_acc = 0, upgrade_Level_handling = 0,
                 upgrade_Level_fuel = 0;

    // Fills the whole screen for the garage's selected car.
    void GetUpgradeMenuValues();

    void Button_Upgrade_TopSpeed();
    void Button_Upgrade_Acc();
    void Button_Upgrade_Handling();
    void Button_Upgrade_Fuel();
    void Button_Upgrade_Nitro();
    void Button_Upgrade_Turbo();

private:
    void BuyStat(int stat);
    void BuyExtra(int extra);
    void AfterPurchase();
};

}  // namespace fuelrun
