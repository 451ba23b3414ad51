// Starting a drive from the garage: the handling preset, the saved showcase position,
// and the car number and mode handed to the play scene.
#include <gtest/gtest.h>

#include "garage_session.h"
#include "platform/vehicle_settings.h"
#include "shell/game_scene_manager.h"

using namespace fuelrun;
using garage_testing::BrowseTo;
using garage_testing::GarageTest;
using platform::HandlingPreset;

namespace {
// Presses the way from the garage to the play scene and checks what is handed over: the car number
// and mode on GameSceneManager, the preset in VehicleSettings. The position in the showcase and
// the car number are separate values; the tests show position 0 as car 1, position 1 as car 8 and
// position 3 as car 23. The handling preset outlives a scene change, so SetUp resets it before
// each test.
class DriveStartTest : public GarageTest {
protected:
    void SetUp() override { platform::VehicleSettings::Get() = {}; }
    void ExpectPlaySceneLoads() {
        EXPECT_TRUE(engine().RunUntil([&] { return engine().activeScene() == "PlayScene"; }, 2));
    }
};
}  // namespace

TEST_F(DriveStartTest, EachDriveButtonSetsItsPresetSavesTheCarAndHandsOverCarAndMode) {
    struct Case {
        const char* path;  // the buttons after DRIVE
        int mode;
        HandlingPreset preset;
    };
    // Traffic and chasing offer no choice of handling and are expected to set Racing themselves.
    const Case cases[] = {
        {"press Button_Drive_Free_Open\npress Button_Drive_Free_Simulator\n", 0, HandlingPreset::Simulator},
        {"press Button_Drive_Free_Open\npress Button_Drive_Free_Racing\n", 0, HandlingPreset::Racing},
        {"press Button_Drive_Free_Open\npress Button_Drive_Free_Arcade\n", 0, HandlingPreset::SemiArcade},
        {"press Button_Drive_Free_Open\npress Button_Drive_Free_Drift\n", 0, HandlingPreset::Drift},
        {"press Button_Drive_Free_Open\npress Button_Drive_Free_Fun\n", 0, HandlingPreset::Fun},
        {"press Button_Drive_Traffic\n", 1, HandlingPreset::Racing},
        {"press Button_Drive_Chasing\n", 2, HandlingPreset::Racing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WithProfile([](Player& p) {
            p.car_23_owned = true;
            // A known starting position for BrowseTo, and one that differs from the 3 expected in
            // the save afterwards.
            p.currentCar = 0;
        });
        // Six of the seven rows expect another preset, so a button that left this one alone would
        // be noticed.
        platform::VehicleSettings::Get().handling = HandlingPreset::Drift;  // from an earlier drive
        EXPECT_PLAYS(BrowseTo(23) + "press Button_PanelMain_Drive\n" + c.path);
        ExpectPlaySceneLoads();
        EXPECT_EQ(GameSceneManager::Instance()->carOnLoad, 23);
        EXPECT_EQ(GameSceneManager::Instance()->modeOnLoad, c.mode);
        EXPECT_EQ(platform::VehicleSettings::Get().handling, c.preset);
        // Restarting makes the profile come from the save instead of from memory.
        StartGarage();
        EXPECT_EQ(player().currentCar, 3) << "the showcase position was saved, not the car number";
    }
}

TEST_F(DriveStartTest, AsLastTimeKeepsThePresetAndANewDriveHandsOverTheNewCar) {
    WithProfile([](Player& p) { p.car_8_owned = true; });
    EXPECT_PLAYS("press Button_PanelMain_Drive\npress Button_Drive_Free_Open\npress Button_Drive_Free_Drift\n");
    ExpectPlaySceneLoads();
    EXPECT_EQ(GameSceneManager::Instance()->carOnLoad, 1);

    GameSceneManager::Instance()->Load_MainMenu();
    // The menu object must exist before buttons are pressed, hence the assert; the two frames
    // after it let the garage settle.
    ASSERT_TRUE(engine().RunUntil([] { return MainMenuManager::Instance() != nullptr; }, 2));
    engine().RunFrames(2, garage_testing::kFrame);
    // Button_Drive_Free names no preset, so the Drift chosen for the first drive must still hold,
    // while the car changes from 1 to 8.
    EXPECT_PLAYS("press NextCar\npress Button_PanelMain_Drive\npress Button_Drive_Free_Open\npress Button_Drive_Free\n");
    ExpectPlaySceneLoads();
    EXPECT_EQ(GameSceneManager::Instance()->carOnLoad, 8);
    EXPECT_EQ(GameSceneManager::Instance()->modeOnLoad, 0);
    EXPECT_EQ(platform::VehicleSettings::Get().handling, HandlingPreset::Drift);
}
