// The showcase: its eleven cars and their models, browsing round in both directions,
// the owned and price views, the stats bars, and the car the garage opens on.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/mesh_renderer.h"
#include "garage/car_table.h"
#include "garage/menu_car_enabled.h"
#include "scenes/car_mesh.h"
#include "garage_session.h"
#include "shell/game_scene_manager.h"

using namespace fuelrun;
using garage_testing::BrowseTo;
using garage_testing::GarageTest;

namespace {
// Car numbers by showcase position. The index is what currentCar holds and the value is what
// shownCar returns, so position 3 is car 23.
const int kPriceOrder[] = {1, 8, 21, 23, 46, 10, 9, 4, 57, 29, 11};
}

TEST_F(GarageTest, ShowcaseHoldsTheElevenCarsInPriceOrderEachWithItsOwnModel) {
    StartGarage();
    ChangeCarMenu& showcase = *ChangeCarMenu::Instance();
    // Stops the test here on a wrong size, because the loop below indexes positions 0 to 10
    // directly.
    ASSERT_EQ(showcase.cars.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        engine::GameObject* car = showcase.cars[i];
        auto* announce = car->GetComponent<MenuCarEnabled>();
        ASSERT_NE(announce, nullptr);
        EXPECT_EQ(announce->carNumber, kPriceOrder[i]);
        const CarRecord& record = *FindCar(kPriceOrder[i]);
        // record.body is a member pointer into the paint manager. Applying it gives the renderer
        // that would be painted for this car, which must be the same object the showcase car
        // announces.
        EXPECT_EQ(announce->body, paint().*record.body) << "the paint shop paints the body that is shown";
        EXPECT_EQ(announce->body->mesh.data, CarMeshesFor(record).body) << "the car's own model";
        EXPECT_EQ(announce->body->gameObject().name(), "car_" + std::to_string(record.number) + "_body");
        for (const char* wheel : {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"}) {
            engine::GameObject* w = car->FindChild(wheel);
            ASSERT_NE(w, nullptr) << wheel;
            EXPECT_EQ(w->GetComponent<engine::MeshRenderer>()->mesh.data, WheelMesh());
        }
        // The profile is new, so the garage opens on position 0 and the other ten cars must be
        // switched off.
        EXPECT_EQ(car->activeSelf(), i == 0) << "only the shown car is out";
    }
}

TEST_F(GarageTest, BrowsingCyclesThroughTheShowcaseInBothDirections) {
    StartGarage();
    ChangeCarMenu& showcase = *ChangeCarMenu::Instance();
    // Adds up activeSelf over the cars. A result of 2 would mean the car browsed away from was
    // left on, 0 that the next one was not switched on.
    auto shownCount = [&] {
        int n = 0;
        for (auto* c : showcase.cars) n += c->activeSelf();
        return n;
    };
    // Eleven presses make one full round: step 10 shows position 10, and step 11 gives 11 % 11 =
    // 0, the first car again.
    for (int step = 1; step <= 11; ++step) {
        EXPECT_PLAYS("press NextCar\n");
        EXPECT_EQ(showcase.currentCar, step % 11);
        EXPECT_EQ(shownCar(), kPriceOrder[step % 11]);
        EXPECT_EQ(shownCount(), 1);
    }
    EXPECT_PLAYS("press PrevCar\n");
    EXPECT_EQ(showcase.currentCar, 10) << "back from the first car is the last";
    EXPECT_EQ(shownCar(), 11);
    // The paint shop's selection has to follow browsing too, or a colour would go to a car that is
    // not on show.
    EXPECT_EQ(&paint().selectedRenderer->gameObject(), showcase.cars[10]->FindChild("car_11_body"));
    EXPECT_PLAYS("press NextCar\n");
    EXPECT_EQ(showcase.currentCar, 0) << "on from the last car is the first";
    EXPECT_EQ(player().currentCar, 0) << "browsing does not touch the profile";
}

TEST_F(GarageTest, EachCarShowsTheOwnedViewOrItsPrice) {
    StartGarage();
    EXPECT_PLAYS(
        "expect active Button_PanelMain_Drive\nexpect active Button_PanelMain_UpgradeCar\n"
        "expect active Button_PanelMain_Customizecolor\nexpect inactive Button_PanelMain_BuyCar\n"
        "expect inactive carNotOwned\n");
    struct Case { int car; const char* price; };
    // The rows follow the showcase order from position 1, because the loop presses NextCar once
    // per row. Car 1 is left out, as it is owned and was checked above.
    const Case cases[] = {{8, "35000"},  {21, "55000"}, {23, "90000"},  {46, "120000"}, {10, "200000"},
                          {9, "250000"}, {4, "310000"}, {57, "500000"}, {29, "650000"}, {11, "850000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("car " + std::to_string(c.car));
        EXPECT_PLAYS("press NextCar\n");
        // Ends the test if the table and the showcase fall out of step, since the prices that
        // follow would belong to other cars.
        ASSERT_EQ(shownCar(), c.car);
        EXPECT_PLAYS(std::string("expect text text_lockedCarValue ") + c.price +
                     "\nexpect active carNotOwned\nexpect active Button_PanelMain_BuyCar\n"
                     "expect inactive Button_PanelMain_Drive\nexpect inactive Button_PanelMain_UpgradeCar\n"
                     "expect inactive Button_PanelMain_Customizecolor\n");
        // The label and the number held by the menu are separate values, so both are compared with
        // the same price.
        EXPECT_EQ(menu().carCost, std::stoi(c.price));
    }
}

TEST_F(GarageTest, StatsBarsAndExtraMarksFollowTheShownCarOwnedOrNot) {
    // Car 11 gets nitro without being owned, so its mark can only be right if it follows the
    // upgrade flag and not ownership.
    WithProfile([](Player& p) {
        p.car_1_Upgrade_Speed = 180;
        p.car_1_Upgrade_Turbo = true;
        p.car_11_Upgrade_Nos = true;
    });
    EXPECT_PLAYS(
        "expect value sliderSpeed 180\nexpect value sliderAcc 1800\nexpect value sliderHandling 2000\n"
        "expect value sliderFuel 90\nexpect active imageTurbo\nexpect inactive imageNos\n");
    EXPECT_PLAYS("press PrevCar\n");  // car 11, not owned
    // Both marks swap against car 1, which had turbo and no nitro, so a mark left over from the
    // previous car would be noticed.
    EXPECT_PLAYS(
        "expect value sliderSpeed 270\nexpect value sliderAcc 2900\nexpect value sliderHandling 3000\n"
        "expect value sliderFuel 280\nexpect inactive imageTurbo\nexpect active imageNos\n");
}

TEST_F(GarageTest, GarageOpensOnTheCarLastDrivenAfterADriveAndAfterARestart) {
    // Car 23 has to be owned, since the main panel offers Drive only on owned cars.
    WithProfile([](Player& p) { p.car_23_owned = true; });
    EXPECT_PLAYS(BrowseTo(23) + "press Button_PanelMain_Drive\npress Button_Drive_Traffic\n");
    ASSERT_TRUE(engine().RunUntil([&] { return engine().activeScene() == "PlayScene"; }, 2));
    // The profile takes over the shown position, 3 for car 23, when a drive starts. Browsing alone
    // leaves it unchanged.
    EXPECT_EQ(player().currentCar, 3);

    // This first return stays in the running session, so the position may come from memory. The
    // StartGarage further down begins a new session and needs it to have been saved.
    GameSceneManager::Instance()->Load_MainMenu();
    ASSERT_TRUE(engine().RunUntil([] { return MainMenuManager::Instance() != nullptr; }, 2));
    engine().RunFrames(2, garage_testing::kFrame);
    EXPECT_EQ(ChangeCarMenu::Instance()->currentCar, 3);
    EXPECT_EQ(shownCar(), 23);

    StartGarage();
    EXPECT_EQ(ChangeCarMenu::Instance()->currentCar, 3);
    EXPECT_EQ(shownCar(), 23);
}

TEST_F(GarageTest, AStoredPositionOutsideTheShowcaseShowsTheFirstCar) {
    // 11 is one past the last position, -1 is one before the first, and 4000 is far outside.
    for (int stored : {11, -1, 4000}) {
        SCOPED_TRACE(stored);
        // The message of an earlier round would otherwise satisfy the log check of this one.
        engine::Log::ClearMemory();
        WithProfile([stored](Player& p) { p.currentCar = stored; });
        EXPECT_EQ(shownCar(), 1);
        EXPECT_EQ(ChangeCarMenu::Instance()->currentCar, 0);
        EXPECT_TRUE(engine::Log::Contains("showing the first car"));
        EXPECT_PLAYS("expect active Button_PanelMain_Drive\npress NextCar\n");
        EXPECT_EQ(shownCar(), 8) << "browsing goes on from the first car";
        player().currentCar = 0;
    }
}
