// Buying the shown car: the exact balance suffices, one less opens the money panel
// and leaves the save file as it was.
#include <gtest/gtest.h>

#include "garage/car_table.h"
#include "garage_session.h"

using namespace fuelrun;
using garage_testing::BrowseTo;
using garage_testing::GarageTest;

namespace {
// The exact-balance test and the one-short test run over the same rows, the first with price as
// the balance and the second with price minus one.
struct PriceCase {
    int car;
    int price;
};
// These are car numbers, not showcase positions: car 8 is one press from the first car, car 11 is
// ten.
const PriceCase kPrices[] = {{8, 35000}, {23, 90000}, {11, 850000}};
}  // namespace

TEST_F(GarageTest, BuyingWithTheExactBalanceLeavesZeroAndShowsTheOwnedViewAtOnce) {
    for (const PriceCase& c : kPrices) {
        SCOPED_TRACE("car " + std::to_string(c.car));
        WithProfile([&](Player& p) { p.Money = c.price; });
        EXPECT_PLAYS(BrowseTo(c.car) + "press Button_PanelMain_BuyCar\npress Button_ConfirmPurchase_Yes\n"
                     "expect text text_Money 0\n"
                     "expect active Button_PanelMain_Drive\nexpect active Button_PanelMain_UpgradeCar\n"
                     "expect active Button_PanelMain_Customizecolor\nexpect inactive Button_PanelMain_BuyCar\n"
                     "expect inactive carNotOwned\nexpect inactive panelDontHaveEnoughMoney\n");
        EXPECT_EQ(player().Money, 0);
        EXPECT_TRUE(player().*FindCar(c.car)->owned);

        StartGarage();  // what was saved
        EXPECT_EQ(player().Money, 0);
        EXPECT_TRUE(player().*FindCar(c.car)->owned);
    }
}

TEST_F(GarageTest, OneBelowThePriceOpensTheMoneyPanelAndChangesNothing) {
    for (const PriceCase& c : kPrices) {
        SCOPED_TRACE("car " + std::to_string(c.car));
        WithProfile([&](Player& p) { p.Money = c.price - 1; });
        // Read after WithProfile has saved, so only the refused purchase lies between this and the
        // comparison below.
        const std::string before = SaveBytes();
        EXPECT_PLAYS(BrowseTo(c.car) + "press Button_PanelMain_BuyCar\nexpect active panelDontHaveEnoughMoney\n"
                     "expect text text_Money " + std::to_string(c.price - 1) + "\n"
                     "expect active Button_PanelMain_BuyCar\n"
                     "press Button_Panel_DontHaveEnoughMoney_OK\nexpect inactive panelDontHaveEnoughMoney\n");
        EXPECT_EQ(player().Money, c.price - 1);
        EXPECT_FALSE(player().*FindCar(c.car)->owned);
        EXPECT_EQ(SaveBytes(), before) << "nothing is saved";
    }
}

TEST_F(GarageTest, AProfileWithoutTheStarterCarGetsItBackForNothing) {
    WithProfile([](Player& p) {
        p.car_1_owned = false;
        p.currentCar = 1;  // opens on car 8, whose price is shown first
    });
    // PrevCar goes from position 1 to position 0, where car 1 stands. The test sets no money, so
    // 5000 is the balance the profile came with, and buying the car must leave it alone.
    EXPECT_PLAYS("expect text text_lockedCarValue 35000\npress PrevCar\nexpect active Button_PanelMain_BuyCar\n"
                 "expect inactive Button_PanelMain_Drive\npress Button_PanelMain_BuyCar\n"
                 "expect active Button_PanelMain_Drive\nexpect text text_Money 5000\n");
    EXPECT_TRUE(player().car_1_owned);
    StartGarage();
    EXPECT_TRUE(player().car_1_owned);
}
