/*
 * Fills the upgrade shop for the selected car and carries out its purchases. GetUpgradeMenuValues
 * writes each row's price and next level into fields, and BuyStat and BuyExtra charge and store
 * from those fields instead of working them out again, so a fill has to come before a purchase.
 * Two tables of member pointers tie each row to its widgets and fields, which lets one loop or one
 * buy method serve several rows. A purchase ends by filling the screen again.
 */
#include "garage/upgrade_menu.h"

#include <array>
#include <string>

#include "garage/car_color_manager.h"
#include "garage/car_table.h"
#include "garage/screen_objects.h"
#include "garage/change_car_menu.h"
#include "profile/player.h"
#include "shell/main_menu_manager.h"

namespace fuelrun {
namespace {
using U = UpgradeMenu;

// The screen objects of one stat row, in the order of Stat.
struct StatRow {
    // Pointers to members, not to objects: they are applied to the shop with this->*, so one
    // constant table works before any widget is assigned.
    std::array<engine::GameObject* U::*, 3> stars;
    engine::Text* U::*text;
    engine::Button* U::*button;
    std::int32_t U::*price;
    std::int32_t U::*nextLevel;
};
// The position is used both as a Stat and as the index into the car's stats and statTables, so
// reordering the rows would store a purchase in the wrong stat.
const std::array<StatRow, kStatCount> kStatRows = {{
    {{&U::star_topSpeed_1, &U::star_topSpeed_2, &U::star_topSpeed_3}, &U::text_TopSpeed_Value,
     &U::button_TopSpeed_Upgrade, &U::upgrade_Value_speed, &U::upgrade_Level_speed},
    {{&U::star_acc_1, &U::star_acc_2, &U::star_acc_3}, &U::text_Acc_Value, &U::button_Acc_Upgrade,
     &U::upgrade_Value_acc, &U::upgrade_Level_acc},
    {{&U::star_handling_1, &U::star_handling_2, &U::star_handling_3}, &U::text_Handling_Value,
     &U::button_Handling_Upgrade, &U::upgrade_Value_handling, &U::upgrade_Level_handling},
    {{&U::star_fuel_1, &U::star_fuel_2, &U::star_fuel_3}, &U::text_Fuel_Value, &U::button_Fuel_Upgrade,
     &U::upgrade_Value_fuel, &U::upgrade_Level_fuel},
}};

// The one-off extras: turbo (price entry 3) and nitro (price entry 4).
enum Extra { Turbo = 0, Nitro = 1 };
struct ExtraRow {
    engine::GameObject* U::*star;
    engine::Text* U::*text;
    engine::Button* U::*button;
    std::int32_t U::*price;
    int priceEntry;
    // Resolved in two steps: the car record names a flag, and that flag is then read or set on the
    // player.
    bool Player::* CarRecord::*owned;  // which of the car's flags holds it
};
// Indexed by Extra, so turbo has to stay first. Price entries 0 to 2 belong to the stat levels,
// which is why the extras start at 3.
const std::array<ExtraRow, 2> kExtraRows = {{
    {&U::star_turbo_all, &U::text_Turbo_Value, &U::button_Turbo_Upgrade, &U::upgrade_Value_turbo, 3,
     &CarRecord::turbo},
    {&U::star_nitro_all, &U::text_Nitro_Value, &U::button_Nitro_Upgrade, &U::upgrade_Value_nitro, 4,
     &CarRecord::nos},
}};

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}
void SetInteractable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}
}  // namespace

// With no car selected it returns early and the fields keep their last values.
void UpgradeMenu::GetUpgradeMenuValues() {
    auto selected = CarColorManager::SelectedCar();
    if (!selected) return;
    const CarRecord* car = selected->car;
    Player* player = selected->player;
    // Purchases look the car up by this number, so they go to the car whose prices were filled in.
    selectedCar = car->number;
    const CarUpgradeManager& catalogue = *CarUpgradeManager::Instance();
    const Prices& prices = catalogue.*car->upgradeCost;

    for (int s = 0; s < kStatCount; ++s) {
        const StatRow& row = kStatRows[s];
        // Always this car's own row: a value in no entry shows the next level it can
        // reach, never a price left from the car shown before.
        const int next = NextStatLevel(*car, *player, catalogue, static_cast<Stat>(s));
        // next is the level to buy, so next - 1 stars light up: none for 1, two for 3, all three
        // for 4, which means full.
        for (int m = 0; m < 3; ++m) ShowObject(this->*row.stars[m], m < next - 1);
        bool full = next > 3;
        // The four stats share one price list, level 2 costing prices[1]. A full row gets level 0,
        // which BuyStat turns away.
        this->*row.price = full ? 0 : prices[next - 1];
        this->*row.nextLevel = full ? 0 : next;
        SetText(this->*row.text, full ? kFullText : std::to_string(this->*row.price));
        SetInteractable(this->*row.button, !full);
    }
    for (const ExtraRow& row : kExtraRows) {
        bool owned = player->*(car->*row.owned);
        ShowObject(this->*row.star, owned);
        if (!owned) this->*row.price = prices[row.priceEntry];
        SetText(this->*row.text, owned ? kFullText : std::to_string(this->*row.price));
        SetInteractable(this->*row.button, !owned);
    }
}

void UpgradeMenu::BuyStat(int stat) {
    Player* player = Player::Instance();
    const CarRecord* car = FindCar(selectedCar);
    if (!player || !car) return;
    const StatRow& row = kStatRows[stat];
    int next = this->*row.nextLevel;
    if (next < 1 || next > 3) return;  // the screen has shown no purchase for this row
    // When Spend refuses, the method ends before the stat is touched.
    if (!player->Spend(this->*row.price)) return;  // money and level go in one save
    const StatTable& table = CarUpgradeManager::Instance()->*car->statTables[stat];
    // What is stored is the table's value for the level, not the level number; the next fill works
    // the level out from that value.
    player->*car->stats[stat] = table[next];
    player->SavePlayer();
    AfterPurchase();
}

void UpgradeMenu::BuyExtra(int extra) {
    Player* player = Player::Instance();
    const CarRecord* car = FindCar(selectedCar);
    if (!player || !car) return;
    const ExtraRow& row = kExtraRows[extra];
    if (this->*row.price <= 0) return;  // the screen has shown no price for this row
    if (!player->Spend(this->*row.price)) return;  // money and flag go in one save
    player->*(car->*row.owned) = true;
    player->SavePlayer();
    AfterPurchase();
}

void UpgradeMenu::AfterPurchase() {
    // Comes first so that the row's price and level move on before another press can use them.
    GetUpgradeMenuValues();
    if (auto* menu = MainMenuManager::Instance()) menu->UpdateTextMoney();
    if (auto* showcase = ChangeCarMenu::Instance()) showcase->UpdateCarValues();
}

void UpgradeMenu::Button_Upgrade_TopSpeed() { BuyStat(static_cast<int>(Stat::Speed)); }
void UpgradeMenu::Button_Upgrade_Acc() { BuyStat(static_cast<int>(Stat::Acceleration)); }
void UpgradeMenu::Button_Upgrade_Handling() { BuyStat(static_cast<int>(Stat::Handling)); }
void UpgradeMenu::Button_Upgrade_Fuel() { BuyStat(static_cast<int>(Stat::Fuel)); }
void UpgradeMenu::Button_Upgrade_Turbo() { BuyExtra(Turbo); }
void UpgradeMenu::Button_Upgrade_Nitro() { BuyExtra(Nitro); }

}  // namespace fuelrun
