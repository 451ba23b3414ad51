// The paint shop: previews, back to the stored colour, buying for 1000, and every
// showcase car painted from the profile when the garage opens.
#include <gtest/gtest.h>

#include "garage/car_table.h"
#include "garage/paint_colors.h"
#include "garage_session.h"

using namespace fuelrun;
using garage_testing::BrowseTo;
using garage_testing::GarageTest;

namespace {
class PaintShopTest : public GarageTest {
protected:
    // Writes the profile before browsing, so the shop opens with the ownership, stored colour and
    // balance already in place. The car must be in the car table, because the result of FindCar is
    // used without a check.
    void OpenShopOn(int car, int money, const char* stored = "green") {
        WithProfile([&](Player& p) {
            p.*FindCar(car)->owned = true;
            p.*FindCar(car)->color = stored;
            p.Money = money;
        });
        EXPECT_PLAYS(BrowseTo(car) + "press Button_PanelMain_Customizecolor\nexpect active panelColorChange\n"
                     "expect inactive panelMain\nexpect inactive panelCarStats\n");
    }
    // Follows whichever car is selected at the time of the call. Once the showcase may have
    // turned, the tests read the car's own body field instead.
    std::string BodyPaint() { return paint().selectedRenderer->material->name; }
};
}  // namespace

TEST_F(PaintShopTest, PreviewsPaintTheShownCarAndBackPutsTheStoredColourBack) {
    OpenShopOn(9, 5000);
    // Taken after OpenShopOn, so the fixture's own profile changes are not counted as a
    // difference.
    const std::string before = SaveBytes();
    EXPECT_PLAYS("press ChangeColor_Red\n");
    EXPECT_EQ(BodyPaint(), "car9_RedMat");
    EXPECT_PLAYS("press ChangeColor_Chrome\n");
    EXPECT_EQ(BodyPaint(), "car9_ChromeMat");
    EXPECT_EQ(paint().selectedRenderer->material->metallic, 1.0f);
    EXPECT_PLAYS("press Back_Color\nexpect inactive panelColorChange\nexpect active panelMain\n"
                 "expect active panelCarStats\nexpect text text_Money 5000\n");
    // Green is what OpenShopOn stores when no colour is given, so this is the stored colour and
    // not the earlier red preview.
    EXPECT_EQ(BodyPaint(), "car9_GreenMat");
    EXPECT_TRUE(paint().currentColor.empty()) << "Back forgets the preview";
    EXPECT_EQ(SaveBytes(), before);
}

TEST_F(PaintShopTest, EveryPreviewButtonUsesTheShownCarsOwnMaterial) {
    // A balance of 0 shows that previewing needs no money.
    OpenShopOn(46, 0);
    // The order must match PaintColors(), since one index picks both the button to press and the
    // colour expected from it.
    const char* buttons[] = {"ChangeColor_Black", "ChangeColor_White", "ChangeColor_Blue",   "ChangeColor_Green",
                             "ChangeColor_Red",   "ChangeColor_Yellow", "ChangeColor_Purple", "ChangeColor_Chrome"};
    for (int c = 0; c < kPaintColorCount; ++c) {
        EXPECT_PLAYS(std::string("press ") + buttons[c] + "\n");
        EXPECT_EQ(paint().currentColor, PaintColors()[c].name);
        EXPECT_EQ(BodyPaint(), std::string("car46_") + PaintColors()[c].suffix);
    }
}

TEST_F(PaintShopTest, ApplyBuysThePreviewForExactly1000AndKeepsItAfterARestart) {
    // The balance is exactly the price, the lowest that can buy: 1000 - 1000 leaves 0. The next
    // test takes the other side of the limit with 999.
    OpenShopOn(23, 1000);
    EXPECT_PLAYS("press ChangeColor_Purple\npress Apply_Color\nexpect text text_Money 0\n"
                 "expect inactive panelColorChange\nexpect active panelMain\nexpect active panelCarStats\n");
    EXPECT_EQ(player().car_23_CurrentColor, "purple");
    EXPECT_EQ(BodyPaint(), "car23_PurpleMat");
    StartGarage();
    EXPECT_EQ(player().car_23_CurrentColor, "purple");
    // Read from car 23's own body, as the reopened garage need not have that car selected.
    EXPECT_EQ(paint().car_23_body->material->name, "car23_PurpleMat");
}

TEST_F(PaintShopTest, ApplyWithTooLittleMoneyShowsTheMoneyPanelAndKeepsThePreview) {
    // One short of the price. The refusal must leave the shop open with the yellow preview on,
    // while the profile keeps green and the save stays the same.
    OpenShopOn(23, 999);
    const std::string before = SaveBytes();
    EXPECT_PLAYS("press ChangeColor_Yellow\npress Apply_Color\nexpect active panelDontHaveEnoughMoney\n"
                 "expect active panelColorChange\nexpect text text_Money 999\n"
                 "press Button_Panel_DontHaveEnoughMoney_OK\nexpect active panelColorChange\n");
    EXPECT_EQ(BodyPaint(), "car23_YellowMat");
    EXPECT_EQ(player().car_23_CurrentColor, "green");
    EXPECT_EQ(SaveBytes(), before);
}

TEST_F(PaintShopTest, TheStoredColourAndAnApplyBeforeAnyPreviewChargeNothing) {
    // Red is stored so that previewing red picks the colour the car already wears. With 5000 in
    // hand, a lack of money cannot be the reason that nothing is charged.
    OpenShopOn(1, 5000, "red");
    const std::string before = SaveBytes();
    EXPECT_PLAYS("press Apply_Color\nexpect active panelColorChange\n"  // nothing previewed yet
                 "press ChangeColor_Red\npress Apply_Color\nexpect active panelColorChange\n"
                 "expect inactive panelDontHaveEnoughMoney\nexpect text text_Money 5000\n");
    EXPECT_EQ(SaveBytes(), before);
}

TEST_F(PaintShopTest, OnlyWhatTheShownCarWearsIsSold) {
    WithProfile([](Player& p) {
        p.car_8_owned = true;
        p.Money = 5000;
    });
    const std::string before = SaveBytes();
    // A preview left behind by Back, or on the car that went, is not for sale.
    EXPECT_PLAYS("press Button_PanelMain_Customizecolor\npress ChangeColor_Red\npress Back_Color\n" + BrowseTo(8) +
                 "press Button_PanelMain_Customizecolor\npress Apply_Color\nexpect text text_Money 5000\n"
                 "press Back_Color\n");
    EXPECT_EQ(player().car_8_CurrentColor, "green");
    EXPECT_EQ(BodyPaint(), "car8_GreenMat");
    EXPECT_PLAYS("press Button_PanelMain_Customizecolor\npress ChangeColor_Blue\n");
    ASSERT_EQ(BodyPaint(), "car8_BlueMat");
    // Called directly while the blue preview is still on car 8, so the selection changes without
    // Back having cleared anything.
    paint().SelectCar(paint().car_1_body, 1);  // the showcase turns to car 1
    EXPECT_EQ((paint().car_8_body)->material->name, "car8_GreenMat") << "the car that went wears its own colour";
    // Blue was previewed on car 8. If that preview outlived the switch, this press would sell it
    // to car 1.
    EXPECT_PLAYS("press Apply_Color\nexpect text text_Money 5000\n");
    EXPECT_EQ(player().car_1_CurrentColor, "green");
    EXPECT_EQ(SaveBytes(), before);

    // Bought: the showcase shows the bought colour, and it is no preview any more.
    EXPECT_PLAYS("press ChangeColor_Yellow\npress Apply_Color\nexpect text text_Money 4000\n");
    EXPECT_EQ(player().car_1_CurrentColor, "yellow");
    EXPECT_EQ(BodyPaint(), "car1_YellowMat");
    EXPECT_EQ(paint().car_1_body->material->name, "car1_YellowMat");
    // With the preview cleared by the purchase, another Apply would be the case of nothing
    // previewed, which charges nothing.
    EXPECT_TRUE(paint().currentColor.empty());
}

TEST_F(PaintShopTest, TheGarageOpensWithEveryCarInItsOwnStoredColour) {
    // One entry for each car, in the order of Cars(). The loops index this array up to
    // Cars().size(), so a car added to the table needs an entry here, or they read past the end.
    const char* stored[] = {"black", "white", "blue", "green", "red", "yellow", "purple", "chrome", "Red", "", "blue"};
    WithProfile([&](Player& p) {
        for (size_t i = 0; i < Cars().size(); ++i) p.*Cars()[i].color = stored[i];
    });
    for (size_t i = 0; i < Cars().size(); ++i) {
        const CarRecord& car = Cars()[i];
        SCOPED_TRACE("car " + std::to_string(car.number) + " stores \"" + stored[i] + "\"");
        // The expectation is taken from PaintColorIndex itself, so this test does not settle
        // whether "Red" with a capital counts as a colour. A negative index means that no colour
        // matched.
        int colour = PaintColorIndex(std::string(stored[i]));
        // No colour name paints nothing: the body keeps the green it was built in.
        const char* expected = colour >= 0 ? PaintColors()[colour].suffix : "GreenMat";
        EXPECT_EQ((paint().*car.body)->material->name, "car" + std::to_string(car.number) + "_" + expected);
    }
}

TEST_F(PaintShopTest, BackOnEachCarPutsThatCarsOwnStoredColourBack) {
    WithProfile([](Player& p) {
        for (size_t i = 0; i < Cars().size(); ++i) {
            p.*Cars()[i].owned = true;
            // There are more cars than colours, so the remainder starts the list again: with eight
            // colours, the car at index 8 gets the same one as the car at index 0.
            p.*Cars()[i].color = PaintColors()[i % kPaintColorCount].name;
        }
    });
    for (int carNumber : garage_scene::kShowcaseOrder) {
        SCOPED_TRACE("car " + std::to_string(carNumber));
        // Each round ends by pressing NextCar, so this holds only while the browsing order agrees
        // with kShowcaseOrder. Stopping here keeps later rounds from testing the wrong car.
        ASSERT_EQ(shownCar(), carNumber);
        const CarRecord& car = *FindCar(carNumber);
        // Two previews in a row make sure that Back returns to the stored colour and not merely to
        // the preview before the last, which was white.
        EXPECT_PLAYS("press Button_PanelMain_Customizecolor\npress ChangeColor_White\npress ChangeColor_Chrome\n"
                     "press Back_Color\npress NextCar\n");
        int colour = PaintColorIndex(player().*car.color);
        // NextCar has already moved the selection on, so the body is looked up through the car's
        // record. The colour index needs no check, because the stored names came from
        // PaintColors().
        EXPECT_EQ((paint().*car.body)->material->name,
                  "car" + std::to_string(carNumber) + "_" + PaintColors()[colour].suffix);
    }
}
