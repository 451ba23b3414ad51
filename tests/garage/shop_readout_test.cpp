// What the shop tells before and after a purchase: the question a dear purchase asks,
// what an upgrade row's next level adds, and how a locked car compares with the best
// car owned. None of it may change what is charged or saved.
#include <gtest/gtest.h>

#include "garage/car_table.h"
#include "garage/purchase_confirmation.h"
#include "garage/stat_readout.h"
#include "garage_session.h"

using namespace fuelrun;
using garage_testing::BrowseTo;
using garage_testing::GarageTest;
using platform::SpeedUnit;

TEST(PurchaseConfirmationRule, AsksFromAThirdOfTheBalanceAndOnlyForWhatTheBalancePays) {
    struct Case {
        std::int32_t price, balance;
        bool asks;
        const char* fault;
    };
    const Case cases[] = {
        {35000, 105000, true, "exactly a third must ask"},
        {35000, 105001, false, "just under a third must not ask"},
        {35000, 35000, true, "the whole balance must ask"},
        {35000, 34999, false, "an unaffordable price goes to the shop's own message"},
        {5000, 1000000, false, "a small purchase must not ask"},
        {2000000000, 2100000000, true, "a third of a huge balance must not overflow"},
        {0, 0, false, "nothing to pay asks nothing"},
        {-5, 10, false, "a broken price asks nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PurchaseConfirmation::Asks(c.price, c.balance), c.asks)
            << c.fault << " (" << c.price << " of " << c.balance << ")";
    EXPECT_EQ(PurchaseConfirmation::Question("COURIER", 35000), "Buy COURIER for 35 000?");
    for (auto [n, text] : {std::pair<std::int64_t, const char*>{0, "0"}, {999, "999"}, {1000, "1 000"},
                           {850000, "850 000"}, {1234567, "1 234 567"}, {-2500, "-2 500"}})
        EXPECT_EQ(PurchaseConfirmation::GroupedDigits(n), text);
}

// Car 8 costs 35000: a third of 105000.
TEST_F(GarageTest, ADearCarAsksOnceAndNoChangesNothing) {
    WithProfile([](Player& p) { p.Money = 105000; });
    const std::string before = SaveBytes();
    EXPECT_PLAYS(BrowseTo(8) + "press Button_PanelMain_BuyCar\nexpect active panelConfirmPurchase\n"
                 "expect text panelConfirmPurchase_Question Buy COURIER for 35 000?\n"
                 "press Button_ConfirmPurchase_No\nexpect inactive panelConfirmPurchase\n");
    EXPECT_EQ(player().Money, 105000);
    EXPECT_FALSE(player().car_8_owned);
    EXPECT_EQ(SaveBytes(), before) << "answering no saves nothing";

    EXPECT_PLAYS("press Button_PanelMain_BuyCar\npress Button_ConfirmPurchase_Yes\n"
                 "expect inactive panelConfirmPurchase\nexpect active PurchaseToast\n"
                 "expect text PurchaseToast_Text COURIER IS YOURS!\nexpect active Button_PanelMain_Drive\n");
    EXPECT_EQ(player().Money, 70000);
    EXPECT_TRUE(player().car_8_owned);

    // One more coin and the same car is bought at once.
    WithProfile([](Player& p) {
        p.Money = 105001;
        p.car_8_owned = false;
    });
    EXPECT_PLAYS(BrowseTo(8) + "press Button_PanelMain_BuyCar\nexpect inactive panelConfirmPurchase\n"
                 "expect active PurchaseToast\n");
    EXPECT_EQ(player().Money, 70001);
    EXPECT_TRUE(player().car_8_owned);
}

TEST(UpgradeGainText, SaysWhatTheNextLevelAddsInThePlayersTerms) {
    struct Case {
        Stat stat;
        std::int32_t from, to;
        SpeedUnit unit;
        const char* text;
    };
    const Case cases[] = {
        {Stat::Speed, 160, 170, SpeedUnit::Kmh, "+10 km/h"},
        {Stat::Speed, 180, 200, SpeedUnit::Kmh, "+20 km/h"},
        {Stat::Speed, 160, 170, SpeedUnit::Mph, "+7 mph"},  // 99 -> 106 as shown,
        {Stat::Fuel, 90, 100, SpeedUnit::Mph, "+10 L"},
        {Stat::Acceleration, 1800, 1900, SpeedUnit::Kmh, "+6 %"},
        {Stat::Handling, 3000, 3100, SpeedUnit::Kmh, "+3 %"},
        {Stat::Speed, 200, 200, SpeedUnit::Kmh, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StatGainText(c.stat, c.from, c.to, c.unit), c.text);
}

TEST_F(GarageTest, EachUpgradeRowShowsItsNextLevelAndAFullRowHasNoCoin) {
    WithProfile([](Player& p) {
        p.Money = 1000000;
        p.car_1_Upgrade_Speed = 170;  // level 1: the next adds 10
        p.car_1_Upgrade_Fuel = 120;   // full
        p.car_1_Upgrade_Turbo = true;
    });
    EXPECT_PLAYS("press Button_PanelMain_UpgradeCar\nwait 0.1\n"
                 "expect text text_TopSpeed_Value_Next +10 km/h\nexpect text text_Acc_Value_Next +6 %\n"
                 "expect text text_Fuel_Value_Next \nexpect text text_Fuel_Value FULL\n"
                 "expect inactive text_Fuel_Value_Coin\nexpect active text_TopSpeed_Value_Coin\n"
                 "expect text text_Turbo_Value_Next \nexpect inactive text_Turbo_Value_Coin\n"
                 "press Button_Upgrade_TopSpeed\nwait 0.1\nexpect text text_TopSpeed_Value_Next +20 km/h\n");
    EXPECT_EQ(player().car_1_Upgrade_Speed, 180);
    // The bar shows the stat now and, lighter, the next level.
    auto* now = Widget<engine::Image>("text_TopSpeed_Value_Bar");
    auto* next = Widget<engine::Image>("text_TopSpeed_Value_BarNext");
    ASSERT_TRUE(now && next);
    EXPECT_PLAYS("wait 2\n");
    EXPECT_NEAR(now->fillAmount, 180 / StatBarMax(Stat::Speed), 1e-3);
    EXPECT_NEAR(next->fillAmount, 200 / StatBarMax(Stat::Speed), 1e-3);

    player().preferred_unit = 1;  // mph
    EXPECT_PLAYS("wait 0.1\nexpect text text_TopSpeed_Value_Next +12 mph\n");
}

TEST(StatComparison, HigherIsBetterForEveryStat) {
    struct Case {
        std::int32_t locked, owned;
        Compared sign;
        const char* text;  // top speed in km/h
    };
    const Case cases[] = {
        {225, 160, Compared::Better, "+65 km/h"},
        {160, 270, Compared::Worse, "-110 km/h"},
        {160, 160, Compared::Same, "SAME"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareStat(c.locked, c.owned), c.sign) << c.locked << " against " << c.owned;
        EXPECT_EQ(ComparisonText(Stat::Speed, c.locked, c.owned, SpeedUnit::Kmh), c.text);
    }
    EXPECT_EQ(ComparisonText(Stat::Fuel, 110, 90, SpeedUnit::Kmh), "+20 L");
}

TEST_F(GarageTest, ALockedCarComparesWithTheBestCarOwned) {
    StartGarage();
    // Only the Pebble owned: the Courier has the same top speed and more pull.
    EXPECT_PLAYS(BrowseTo(8) + "wait 0.1\nexpect text sliderSpeed_Line same as your PEBBLE\n"
                 "expect text sliderAcc_Line +17 % better than PEBBLE\n"
                 "expect text sliderFuel_Line +20 L better than PEBBLE\n");
    // With the Phantom owned it is the one to beat, and the Courier falls short.
    WithProfile([](Player& p) { p.car_11_owned = true; });
    EXPECT_PLAYS(BrowseTo(8) + "wait 0.1\nexpect text sliderSpeed_Line -110 km/h worse than PHANTOM\n"
                 "expect text sliderFuel_Line -170 L worse than PHANTOM\n");
    // An owned car says what its bars mean instead.
    EXPECT_PLAYS("press PrevCar\nwait 0.1\nexpect text sliderSpeed_Line flat out on a long road\n");
}
