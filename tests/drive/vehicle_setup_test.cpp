// The play scene's set-up: the spawned car carries the profile's values for the car,
// the mode's group is on, the preferences reach the vehicle package, time runs.
#include "drive/play_scene_car_register.h"
#include "drive_session.h"
#include "engine/render/mesh_renderer.h"
#include "garage/car_color_manager.h"
#include "garage/paint_colors.h"
#include "shell/game_scene_manager.h"

using drive_testing::DriveTest;

namespace {
// The lookup result is dereferenced unchecked, so pass only a car whose object carries the
// register, as the spawned player car does.
fuelrun::PlaySceneCarRegister& Register(platform::VehicleController& car) {
    return *car.gameObject().GetComponent<fuelrun::PlaySceneCarRegister>();
}
}  // namespace

TEST_F(DriveTest, SpawnedCarCarriesTheProfileValuesAndTimeRuns) {
    // WithProfile saves these values and restarts the game, so the drive below reads them back
    // from disk. They differ from what a fresh profile gives: its top speed is 160, here it is
    // 180.
    WithProfile([](fuelrun::Player& p) {
        p.car_1_Upgrade_Speed = 180;
        p.car_1_Upgrade_Acceleration = 1900;
        p.car_1_Upgrade_Handling = 2100;
        p.car_1_Upgrade_Fuel = 110;
        p.car_1_Upgrade_Turbo = false;
        p.car_1_Upgrade_Nos = true;
    });
    // Set after WithProfile has restarted the game and before the scene loads, so the play scene
    // has to put the scale back to 1 while its menu keeps the 0.25 it found.
    engine::Time::SetTimeScale(0.25f);  // as a leaving chase leaves it
    ASSERT_TRUE(EnterDrive(0));
    platform::VehicleController& c = car();
    EXPECT_FLOAT_EQ(c.maximumSpeed, 180);
    EXPECT_FLOAT_EQ(c.engineTorque, 1900);
    EXPECT_FLOAT_EQ(c.brakeTorque, 2100);
    EXPECT_FLOAT_EQ(c.fuelTankCapacity, 110);
    // EnterDrive runs two more frames once the car stands there, with the engine already on, so
    // the level is slightly under 110 and an exact comparison would fail.
    EXPECT_NEAR(c.fuelLevel, 110, 0.05f) << "a full tank, less a few frames of idling";
    EXPECT_FALSE(c.turbo);
    EXPECT_TRUE(c.nitro);
    EXPECT_TRUE(c.engineRunning());
    EXPECT_EQ(Register(c).curNumber, 1);
    EXPECT_NE(&c, setup().car1) << "the spawn drives a copy, never the template";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(menu().currentTimeScale, 0.25f) << "the menu remembers the scale the scene was loaded with";
    EXPECT_EQ(c.transform().position().x, setup().carStartPosition->transform().position().x);

    // Whatever the template holds, the next spawn starts from the profile again.
    setup().car1->turbo = true;
    setup().car1->maximumSpeed = 999;
    // Spawns again directly, without stepping a frame, which is why the fuel check below can ask
    // for exactly 110. From here on c is used only for its address; car() looks up the new player
    // car.
    setup().PlaySceneGetCarValues();
    EXPECT_NE(platform::PlayerVehicle(), &c);
    EXPECT_FALSE(car().turbo);
    EXPECT_FLOAT_EQ(car().maximumSpeed, 180);
    EXPECT_FLOAT_EQ(car().fuelLevel, 110);
}

TEST_F(DriveTest, EachModeSwitchesOnOnlyItsGroup) {
    const char* groups[3] = {"FreeModeGroup", "TrafficModeGroup", "ChasingModeGroup"};
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        // Each mode needs a fresh start in the garage, because EnterDrive presses garage buttons
        // and the previous pass ended in the play scene.
        StartGarage();
        ASSERT_TRUE(EnterDrive(mode));
        EXPECT_EQ(fuelrun::GameSceneManager::Instance()->modeOnLoad, mode);
        // Active finds only objects that are switched on. For mode 1 the three checks expect
        // false, true, false.
        for (int g = 0; g < 3; ++g) EXPECT_EQ(Active(groups[g]), g == mode) << groups[g];
    }
}

TEST_F(DriveTest, StoredPreferencesReachTheVehiclePackage) {
    WithProfile([](fuelrun::Player& p) {
        // The stored numbers are choices: unit 1 becomes mph, gear type 1 turns automatic gears
        // off, and control type 2 becomes tilt, which shows neither the wheel nor the arrows.
        p.preferred_unit = 1;
        p.preferred_gearType = 1;
        p.preferred_controlType = 2;
    });
    ASSERT_TRUE(EnterDrive());
    const auto& s = platform::VehicleSettings::Get();
    EXPECT_EQ(s.units, platform::SpeedUnit::Mph);
    EXPECT_FALSE(s.automaticGear);
    EXPECT_EQ(s.controller, platform::ControllerType::Tilt);
    EXPECT_TRUE(Active("GearButtons"));
    EXPECT_FALSE(Active("SteeringWheel"));
    EXPECT_FALSE(Active("Arrows"));
    EXPECT_EQ(Widget<engine::Text>("SpeedUnit")->text, "mph");
}

TEST_F(DriveTest, PreferencesOutsideTheirRangeLeaveTheSettings) {
    WithProfile([](fuelrun::Player& p) {
        // None of these names a choice; the 3 is just one past the 2 that selects tilt.
        p.preferred_unit = 7;
        p.preferred_gearType = -1;
        p.preferred_controlType = 3;
    });
    // A reference to the shared settings, so the checks after EnterDrive read what the scene left
    // there. The values go in after the restart and before the scene loads; set earlier, they
    // would not show what the scene itself does.
    auto& s = platform::VehicleSettings::Get();
    s.units = platform::SpeedUnit::Mph;
    s.automaticGear = false;
    s.controller = platform::ControllerType::Arrows;
    ASSERT_TRUE(EnterDrive());
    EXPECT_EQ(s.units, platform::SpeedUnit::Mph);
    EXPECT_FALSE(s.automaticGear);
    EXPECT_EQ(s.controller, platform::ControllerType::Arrows);
    EXPECT_TRUE(Active("Arrows"));
}

TEST_F(DriveTest, PaintNamesMatchExactly) {
    struct Case {
        const char* stored;
        const char* material;  // the body's material afterwards
    };
    const Case cases[] = {{"red", "car1_RedMat"}, {"chrome", "car1_ChromeMat"}, {"Green", "car1_GreenMat"},
                          {"", "car1_GreenMat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WithProfile([&](fuelrun::Player& p) { p.car_1_CurrentColor = c.stored; });
        ASSERT_TRUE(EnterDrive());
        EXPECT_EQ(Register(car()).body->material->name, c.material);
        // Ending the session here makes the next WithProfile start the garage first, so it edits a
        // profile freshly read from disk. The data folder stays the same for all cases.
        session.reset();
    }
}

TEST_F(DriveTest, UnknownCarSpawnsNothingAndUnknownModeSwitchesNothing) {
    StartGarage();
    // A normal drive comes first so that a player car has existed; the null check at the end then
    // also shows that the old one is gone.
    ASSERT_TRUE(EnterDrive());
    auto* scenes = fuelrun::GameSceneManager::Instance();
    scenes->carOnLoad = 2;
    scenes->modeOnLoad = 5;
    scenes->Load_MainMenu();  // any scene change clears the old player car
    ASSERT_TRUE(InGarage());
    // Written again now that the garage is up, so the values hold whatever its start-up did to
    // them.
    scenes->carOnLoad = 2;
    scenes->modeOnLoad = 5;
    engine().LoadSceneAsync("PlayScene");
    // EnterDrive would not do here: its buttons choose a valid mode and it waits for a player car
    // that never comes. Waiting for the scene's manager is enough.
    ASSERT_TRUE(engine().RunUntil([] { return fuelrun::PlaySceneManager::Instance() != nullptr; }, 2, drive_testing::kFrame));
    Seconds(0.2f);
    EXPECT_EQ(platform::PlayerVehicle(), nullptr);
    EXPECT_FALSE(Active("FreeModeGroup"));
    EXPECT_FALSE(Active("TrafficModeGroup"));
    EXPECT_FALSE(Active("ChasingModeGroup"));
}

TEST_F(DriveTest, UpgradeBoughtBetweenDrivesReachesTheNextCar) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    EXPECT_FLOAT_EQ(car().maximumSpeed, 160);
    BackToGarage();
    // Goes into the running profile without a save or restart, so the purchase and the next drive
    // share one session. One press of the upgrade takes the top speed from 160 to 170.
    player().Money = 100000;
    EXPECT_PLAYS("press Button_PanelMain_UpgradeCar\npress Button_Upgrade_TopSpeed\npress Button_PanelUpgrage_Back\n");
    ASSERT_TRUE(EnterDrive());
    EXPECT_FLOAT_EQ(car().maximumSpeed, 170);
}

TEST_F(DriveTest, CarRegisterOfAnUnknownNumberOnlyFillsTheTank) {
    WithProfile([](fuelrun::Player& p) { p.car_1_CurrentColor = "red"; });
    ASSERT_TRUE(EnterDrive());
    fuelrun::PlaySceneCarRegister& reg = Register(car());
    engine::MaterialRef before = reg.body->material;
    // Marker values that a matching car number would overwrite from the profile. With number 2 the
    // torque must stay 1234 while the fuel still goes from 5 to a full tank.
    car().engineTorque = 1234;
    car().fuelLevel = 5;
    reg.curNumber = 2;
    reg.GetCarChanges();
    EXPECT_FLOAT_EQ(car().fuelLevel, car().fuelTankCapacity);
    EXPECT_FLOAT_EQ(car().engineTorque, 1234);
    EXPECT_EQ(reg.body->material, before);
}
