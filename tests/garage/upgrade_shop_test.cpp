// The upgrade shop, row by row and level by level: markers, the price shown, that the
// price shown is the price charged, "FULL" and the disabled button at the top.
#include <gtest/gtest.h>

#include "engine/ui/widget.h"
#include "garage/car_table.h"
#include "garage/purchase_confirmation.h"
#include "garage/upgrade_menu.h"
#include "garage_session.h"

using namespace fuelrun;
using garage_testing::BrowseTo;
using garage_testing::GarageTest;

namespace {
// Widget names of one stat row. star is only a prefix, to which Stars adds _1, _2 and _3. A row's
// index in kStatRows doubles as its Stat value, so the order of the two must agree.
struct StatRowNames {
    const char* button;
    const char* text;
    const char* star;  // star_X_1..3
};
// In the order of Stat.
const StatRowNames kStatRows[] = {
    {"Button_Upgrade_TopSpeed", "text_TopSpeed_Value", "star_topSpeed"},
    {"Button_Upgrade_Acc", "text_Acc_Value", "star_acc"},
    {"Button_Upgrade_Handling", "text_Handling_Value", "star_handling"},
    {"Button_Upgrade_Fuel", "text_Fuel_Value", "star_fuel"},
};

// The tests open the shop through the main panel, read labels and buttons through the helpers
// here, and compare them with the price and value tables of CarUpgradeManager. Balances are often
// set straight on the live player, which changes memory but not the save file.
class UpgradeShopTest : public GarageTest {
protected:
    // Opens the shop on an owned car with that much money.
    void OpenShopOn(int car, int money) {
        // Turbo and nitro are cleared so that one car can be used for several rounds. The four
        // stats are left as stored, so a test that expects them at level 0 must not have upgraded
        // this car before.
        WithProfile([&](Player& p) {
            p.*FindCar(car)->owned = true;
            p.*FindCar(car)->turbo = false;
            p.*FindCar(car)->nos = false;
            p.Money = money;
        });
        EXPECT_PLAYS(BrowseTo(car) + "press Button_PanelMain_UpgradeCar\nexpect active panelUpgradeCar\n");
    }
    // Widget returns null when the object or component is not found and the result is used
    // unchecked here, so the name must be that of an existing text.
    std::string Shown(const char* text) { return Widget<engine::Text>(text)->text; }
    bool Buyable(const char* button) { return Widget<engine::Button>(button)->interactable; }
    int Stars(const char* prefix) {
        int n = 0;
        // Counts the active stars without looking at which ones they are; level 2 is expected to
        // give 2.
        for (int m = 1; m <= 3; ++m) n += Active(std::string(prefix) + "_" + std::to_string(m));
        return n;
    }
};
}  // namespace

TEST_F(UpgradeShopTest, EveryStatRowAtEveryLevelChargesThePriceItShows) {
    for (int carNumber : {1, 57}) {
        SCOPED_TRACE("car " + std::to_string(carNumber));
        const CarRecord& car = *FindCar(carNumber);
        OpenShopOn(carNumber, 0);
        const auto& catalogue = *CarUpgradeManager::Instance();
        const Prices& prices = catalogue.*car.upgradeCost;
        for (int s = 0; s < kStatCount; ++s) {
            const StatRowNames& row = kStatRows[s];
            SCOPED_TRACE(row.button);
            const StatTable& table = catalogue.*car.statTables[s];
            for (int level = 0; level < 3; ++level) {
                SCOPED_TRACE("level " + std::to_string(level));
                EXPECT_EQ(Stars(row.star), level);
                ASSERT_EQ(Shown(row.text), std::to_string(prices[level]));
                EXPECT_TRUE(Buyable(row.button));

                // One short: nothing at all happens.
                player().Money = prices[level] - 1;
                const std::string before = SaveBytes();
                EXPECT_PLAYS(std::string("press ") + row.button + "\n");
                EXPECT_EQ(player().Money, prices[level] - 1);
                EXPECT_EQ(player().*car.stats[s], table[level]);
                EXPECT_EQ(SaveBytes(), before);
                EXPECT_FALSE(Active("panelDontHaveEnoughMoney")) << "the shop shows no message";

                // Exactly the shown price buys the next level.
                player().Money = std::stoi(Shown(row.text));
                // All of the balance: the shop asks once first.
                EXPECT_PLAYS(std::string("press ") + row.button +
                             "\nexpect active panelConfirmPurchase\npress Button_ConfirmPurchase_Yes\n"
                             "expect text text_Money 0\n");
                EXPECT_EQ(player().Money, 0);
                EXPECT_EQ(player().*car.stats[s], table[level + 1]);
            }
            EXPECT_EQ(Stars(row.star), 3);
            EXPECT_EQ(Shown(row.text), "FULL");
            EXPECT_FALSE(Buyable(row.button));
        }
        StartGarage();
        for (int s = 0; s < kStatCount; ++s)
            EXPECT_EQ(StatLevel(car, player(), *CarUpgradeManager::Instance(), static_cast<Stat>(s)), 3)
                << "every level was saved";
    }
}

TEST_F(UpgradeShopTest, TurboAndNitroAreBoughtOnceEachOnItsOwn) {
    struct Extra {
        const char* button;
        const char* text;
        const char* star;
        int priceEntry;
        bool Player::* CarRecord::*flag;
    };
    const Extra extras[] = {
        {"Button_Upgrade_Turbo", "text_Turbo_Value", "star_turbo_all", 3, &CarRecord::turbo},
        {"Button_Upgrade_Nitro", "text_Nitro_Value", "star_nitro_all", 4, &CarRecord::nos},
    };
    for (int first = 0; first < 2; ++first) {
        const Extra& bought = extras[first];
        const Extra& other = extras[1 - first];
        SCOPED_TRACE(bought.button);
        const CarRecord& car = *FindCar(23);
        OpenShopOn(23, 0);
        const Prices& prices = CarUpgradeManager::Instance()->*car.upgradeCost;
        player().Money = prices[bought.priceEntry];
        EXPECT_PLAYS(std::string("expect inactive ") + bought.star + "\nexpect text " + bought.text + " " +
                     std::to_string(prices[bought.priceEntry]) + "\nexpect text " + other.text + " " +
                     std::to_string(prices[other.priceEntry]) + "\npress " + bought.button +
                     "\npress Button_ConfirmPurchase_Yes\nexpect text text_Money 0\nexpect active " + bought.star + "\nexpect text " + bought.text +
                     " FULL\nexpect inactive " + other.star + "\n");
        EXPECT_TRUE(player().*(car.*bought.flag));
        EXPECT_FALSE(player().*(car.*other.flag));
        EXPECT_FALSE(Buyable(bought.button));
        EXPECT_TRUE(Buyable(other.button));
    }
}

TEST_F(UpgradeShopTest, TakingCarOneToTheTopCosts119000InFourteenPurchases) {
    OpenShopOn(1, 119000);
    const Prices& prices = CarUpgradeManager::Instance()->*FindCar(1)->upgradeCost;
    std::string script;
    std::int32_t balance = 119000;
    // The last purchases take a third of what is left or more: each asks once.
    auto buy = [&](const char* button, std::int32_t price) {
        script += std::string("press ") + button + "\n";
        if (PurchaseConfirmation::Asks(price, balance)) script += "press Button_ConfirmPurchase_Yes\n";
        balance -= price;
    };
    for (const StatRowNames& row : kStatRows)
        for (int i = 0; i < 3; ++i) buy(row.button, prices[i]);
    buy("Button_Upgrade_Turbo", prices[3]);
    buy("Button_Upgrade_Nitro", prices[4]);
    script += "expect text text_Money 0\n";
    for (const char* text : {"text_TopSpeed_Value", "text_Acc_Value", "text_Handling_Value", "text_Fuel_Value",
                             "text_Turbo_Value", "text_Nitro_Value"})
        script += std::string("expect text ") + text + " FULL\n";
    EXPECT_PLAYS(script);
    // The stats display follows every purchase without reopening anything.
    EXPECT_PLAYS(
        "expect value sliderSpeed 200\nexpect value sliderAcc 2200\nexpect value sliderHandling 2300\n"
        "expect value sliderFuel 120\nexpect active imageTurbo\nexpect active imageNos\n");
}

TEST_F(UpgradeShopTest, AnotherCarShowsItsOwnRowsWhenTheShopOpensAgain) {
    WithProfile([](Player& p) {
        p.car_8_owned = true;
        p.car_1_Upgrade_Speed = 200;  // car 1 full on top speed
        p.car_1_Upgrade_Turbo = true;
    });
    // Car 1's shop comes first because its rows are FULL with turbo bought. Any label, star or
    // mark not refreshed for car 8 would still show that.
    EXPECT_PLAYS(
        "press Button_PanelMain_UpgradeCar\nexpect text text_TopSpeed_Value FULL\nexpect text text_Turbo_Value FULL\n"
        "press Button_PanelUpgrage_Back\nexpect active panelMain\nexpect active mainPanelFooter\n"
        "press NextCar\npress Button_PanelMain_UpgradeCar\n"
        "expect text text_TopSpeed_Value 6000\nexpect text text_Acc_Value 6000\n"
        "expect text text_Turbo_Value 18250\nexpect text text_Nitro_Value 12250\n"
        "expect inactive star_topSpeed_1\nexpect inactive star_turbo_all\n");
    // selectedCar holds the car number 8, whereas the showcase position of that car is 1.
    EXPECT_EQ(UpgradeMenu::Instance()->selectedCar, 8);
}

TEST_F(UpgradeShopTest, AStoredValueInNoTableEntryShowsAndChargesTheNextLevelItCanReach) {
    // next is the first level whose table value is above the stored one. With 90, 100, 110, 120, a
    // stored 105 gives level 2, and 10, though below even the starting value, gives level 1 and
    // not 0.
    struct Case { std::int32_t stored; int next; };  // next 4: nothing left
    for (Case c : {Case{95, 1}, Case{10, 1}, Case{105, 2}, Case{115, 3}, Case{500, 4}}) {
        SCOPED_TRACE("fuel " + std::to_string(c.stored));
        // Car 8's shop first, so a price left from it would show.
        WithProfile([&](Player& p) {
            p.car_8_owned = true;
            p.car_1_Upgrade_Fuel = c.stored;
            p.Money = 1'000'000;
        });
        EXPECT_PLAYS(BrowseTo(8) + "press Button_PanelMain_UpgradeCar\npress Button_PanelUpgrage_Back\n"
                     "press PrevCar\npress Button_PanelMain_UpgradeCar\n");
        ASSERT_EQ(UpgradeMenu::Instance()->selectedCar, 1);
        const auto& catalogue = *CarUpgradeManager::Instance();
        const Prices& prices = catalogue.*FindCar(1)->upgradeCost;
        const StatTable& fuel = catalogue.car_1_fuel_upgrade_value;  // 90, 100, 110, 120
        // Levels below next count as reached: 105 shows one star, 10 shows none and 500 shows
        // three.
        EXPECT_EQ(Stars("star_fuel"), c.next - 1);
        if (c.next > 3) {
            EXPECT_EQ(Shown("text_Fuel_Value"), "FULL");
            EXPECT_FALSE(Buyable("Button_Upgrade_Fuel"));
            continue;
        }
        // A stored 105 has next 2 and so pays prices[1], the price of going from level 1 to level
        // 2.
        const int price = prices[c.next - 1];
        ASSERT_EQ(Shown("text_Fuel_Value"), std::to_string(price));
        EXPECT_PLAYS("press Button_Upgrade_Fuel\n");
        EXPECT_EQ(player().Money, 1'000'000 - price) << "charged what it showed";
        // The purchase stores the table entry itself and adds no step to the old value, so 105
        // becomes 110 and is back on the table.
        EXPECT_EQ(player().car_1_Upgrade_Fuel, fuel[c.next]);
    }
}
