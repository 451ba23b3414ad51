// The pause menu: time scale and effects as the pause mechanism, the car reset, the
// way back to the garage, and the settings view.
#include <cmath>
#include <filesystem>
#include <limits>

#include "backends/headless/headless_audio.h"

#include "drive_session.h"
#include "engine/ui/widget.h"

using drive_testing::DriveTest;

using testing_support::MixerLevel;

TEST_F(DriveTest, DriveStartsOnTheDrivePanel) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    EXPECT_TRUE(Active("canvasControl"));
    EXPECT_FALSE(Active("canvasPauseMenu"));
    EXPECT_FALSE(Active("canvasPlayUpgradeMenu"));
    EXPECT_FALSE(Active("canvasGameOver"));
    EXPECT_FALSE(Active("suspensionMenu"));
}

TEST_F(DriveTest, PauseSilencesOnlyTheEffectsAndResumeGivesBackTheStoredLevels) {
    WithProfile([](fuelrun::Player& p) { p.preferred_effectVolume = -20; });
    ASSERT_TRUE(EnterDrive());
    EXPECT_FLOAT_EQ(MixerLevel(engine(), "sfxVolume"), -20);
    EXPECT_PLAYS("press Button_Pause\nexpect timescale 0\nexpect active canvasPauseMenu\nexpect inactive canvasControl\n");
    EXPECT_FLOAT_EQ(MixerLevel(engine(), "sfxVolume"), -80);
    float music = MixerLevel(engine(), "musicVolume");
    EXPECT_GT(music, -80) << "the music plays on";

    // The game stands still while paused.
    engine::Vec3 before = car().transform().position();
    Seconds(0.5f);
    EXPECT_EQ(car().transform().position().z, before.z);

    EXPECT_PLAYS("slide musicVolume -12.7\npress Button_Resume\nexpect timescale 1\nexpect active canvasControl\n"
                 "expect inactive canvasPauseMenu\n");
    EXPECT_FLOAT_EQ(MixerLevel(engine(), "sfxVolume"), -20);
    EXPECT_FLOAT_EQ(MixerLevel(engine(), "musicVolume"), -12.7f);
    EXPECT_FLOAT_EQ(player().preferred_musicVolume, -12) << "the audio manager keeps whole decibels";
}

TEST_F(DriveTest, ResetPutsTheCarBackWithAFullTankAndTheEngineOff) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    EXPECT_PLAYS("hold throttle 2\nexpect speed > 10\n");
    car().fuelLevel = 3;
    EXPECT_PLAYS("press Button_ResetCar\nexpect engine stopped\nexpect timescale 1\nexpect active canvasControl\n");
    const engine::Transform& marker = setup().carStartPosition->transform();
    engine::Vec3 at = car().transform().position();
    EXPECT_NEAR(at.x, marker.position().x, 0.05f);
    EXPECT_NEAR(at.z, marker.position().z, 0.05f);
    EXPECT_FLOAT_EQ(car().fuelLevel, car().fuelTankCapacity);
    EXPECT_TRUE(car().canControl);
    EXPECT_PLAYS("wait 1\nexpect speed < 1\nexpect engine stopped\n");
    // The key starts it again.
    EXPECT_PLAYS("press Button_EngineKey\nexpect engine running\nhold throttle 1.5\nexpect speed > 5\n");
}

TEST_F(DriveTest, LeavingForTheGarageSavesEvenWithoutChanges) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    std::filesystem::remove(dir.file("ps.korvsv"));
    EXPECT_PLAYS("press Button_Pause\n");
    menu().OpenMainMenu();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "still paused until the garage starts";
    EXPECT_FALSE(SaveBytes().empty());
    ASSERT_TRUE(InGarage());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the garage lets time run again";
}

TEST_F(DriveTest, PauseMenuShowsTheStoredSettingsAndTheBalance) {
    WithProfile([](fuelrun::Player& p) {
        p.Money = 4321;
        p.preferred_unit = 1;
        p.preferred_gearType = 1;
        p.preferred_controlType = 0;
        p.preferred_effectVolume = -33;
    });
    ASSERT_TRUE(EnterDrive());
    EXPECT_PLAYS("press Button_Pause\nexpect text PauseMoney 4321\nexpect value effectVolume -33\n");
    EXPECT_TRUE(Widget<engine::Toggle>("unit_mph")->isOn());
    EXPECT_FALSE(Widget<engine::Toggle>("unit_kmh")->isOn());
    EXPECT_TRUE(Widget<engine::Toggle>("gShifting_manual")->isOn());
    EXPECT_TRUE(Widget<engine::Toggle>("cType_sw")->isOn());
    EXPECT_FALSE(Widget<engine::Toggle>("cType_arrow")->isOn());
}

TEST_F(DriveTest, SettingsViewAppliesAndSavesEachChoice) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    EXPECT_PLAYS("press Button_Pause\ntoggle unit_mph\ntoggle gShifting_manual\ntoggle cType_tilt\n");
    const auto& s = platform::VehicleSettings::Get();
    EXPECT_EQ(s.units, platform::SpeedUnit::Mph);
    EXPECT_FALSE(s.automaticGear);
    EXPECT_EQ(s.controller, platform::ControllerType::Tilt);
    EXPECT_EQ(player().preferred_unit, 1);
    EXPECT_EQ(player().preferred_gearType, 1);
    EXPECT_EQ(player().preferred_controlType, 2);

    // Volumes are only stored: the mixer keeps the pause's silence and its music.
    float music = MixerLevel(engine(), "musicVolume");
    EXPECT_PLAYS("slide musicVolume -40.5\nslide effectVolume -5\n");
    EXPECT_FLOAT_EQ(player().preferred_musicVolume, -40.5f);
    EXPECT_FLOAT_EQ(player().preferred_effectVolume, -5);
    EXPECT_FLOAT_EQ(MixerLevel(engine(), "musicVolume"), music);
    EXPECT_FLOAT_EQ(MixerLevel(engine(), "sfxVolume"), -80);
    EXPECT_PLAYS("press Button_Resume\nexpect inactive SteeringWheel\nexpect inactive Arrows\n"
                 "expect active GearButtons\n");
    EXPECT_FLOAT_EQ(MixerLevel(engine(), "musicVolume"), -40.5f);
    EXPECT_FLOAT_EQ(MixerLevel(engine(), "sfxVolume"), -5);

    // Saved at once, and mph is still in force in the next drive.
    session.reset();
    platform::VehicleSettings::Get() = {};
    StartGarage();
    EXPECT_EQ(player().preferred_unit, 1);
    ASSERT_TRUE(EnterDrive());
    EXPECT_EQ(platform::VehicleSettings::Get().units, platform::SpeedUnit::Mph);
}

TEST_F(DriveTest, SpeedReadOutFollowsTheUnit) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    EXPECT_PLAYS("hold throttle 3\n");
    float kmh = car().speedKmh();
    auto shown = [&] { return std::stoi(Widget<engine::Text>("Speed")->text); };
    EXPECT_NEAR(shown(), kmh, 2);
    EXPECT_EQ(Widget<engine::Text>("SpeedUnit")->text, "km/h");
    platform::VehicleSettings::Get().units = platform::SpeedUnit::Mph;
    engine().RunFrames(1, drive_testing::kFrame);
    EXPECT_NEAR(shown(), car().speedKmh() * 0.621371f, 2);
    EXPECT_EQ(Widget<engine::Text>("SpeedUnit")->text, "mph");
    EXPECT_NEAR(Widget<engine::Image>("FuelGauge")->fillAmount, car().fuelLevel / car().fuelTankCapacity, 1e-4f);
}

TEST_F(DriveTest, FuelReadOutStaysSaneForNonFiniteOrHugeLevels) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float level, capacity, gauge; const char* text; };
    for (Case c : {Case{nan, 90, 0, "0"}, Case{inf, 90, 1, "90"}, Case{1e30f, 90, 1, "90"}, Case{45, nan, 0, "0"},
                   Case{45, inf, 0, "45"}, Case{-inf, 90, 0, "0"}, Case{3e38f, 3e38f, 1, "1000000000"}}) {
        SCOPED_TRACE(std::to_string(c.level) + " of " + std::to_string(c.capacity));
        car().fuelLevel = c.level;
        car().fuelTankCapacity = c.capacity;
        engine().RunFrames(1, drive_testing::kFrame);
        EXPECT_NEAR(Widget<engine::Image>("FuelGauge")->fillAmount, c.gauge, 1e-3f);
        EXPECT_EQ(Widget<engine::Text>("FuelValue")->text, c.text);
        EXPECT_TRUE(std::isfinite(car().fuelLevel));
    }
}

TEST_F(DriveTest, SettingsWithNoChoiceOnChangeNothingButStillSave) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    EXPECT_PLAYS("press Button_Pause\n");
    for (const char* name : {"unit_kmh", "unit_mph", "gShifting_auto", "gShifting_manual", "cType_sw", "cType_arrow",
                             "cType_tilt"})
        Widget<engine::Toggle>(name)->SetIsOnWithoutNotify(false);
    platform::VehicleSettings::Get().units = platform::SpeedUnit::Mph;
    std::filesystem::remove(dir.file("ps.korvsv"));
    menu().ApplySetting_Unit();
    menu().ApplySetting_GType();
    EXPECT_EQ(platform::VehicleSettings::Get().units, platform::SpeedUnit::Mph);
    EXPECT_EQ(player().preferred_unit, 0);
    EXPECT_FALSE(SaveBytes().empty());
    // The control row falls back to tilt when neither the wheel nor the arrows is on.
    menu().ApplySetting_ControlType();
    EXPECT_EQ(platform::VehicleSettings::Get().controller, platform::ControllerType::Tilt);
    EXPECT_EQ(player().preferred_controlType, 2);
}

TEST_F(DriveTest, BackKeyPausesAndResumesButNotOverTheGameOver) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    EXPECT_PLAYS("key Escape\nexpect timescale 0\nexpect active canvasPauseMenu\n"
                 "key Escape\nexpect timescale 1\nexpect active canvasControl\n");
    menu().Open_Chasing_GameOver();
    EXPECT_PLAYS("key Escape\nexpect inactive canvasPauseMenu\nexpect active canvasGameOver\n");
}

TEST_F(DriveTest, DrivePanelFollowsTheControlsChosenInThePauseMenu) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    EXPECT_PLAYS("expect active Arrows\nexpect inactive SteeringWheel\nexpect inactive GearButtons\n"
                 "press Button_Pause\ntoggle cType_sw\ntoggle gShifting_manual\npress Button_Resume\n"
                 "expect active SteeringWheel\nexpect inactive Arrows\nexpect active GearButtons\n"
                 "press Button_Pause\ntoggle gShifting_auto\npress Button_Resume\nexpect inactive GearButtons\n");
}

TEST_F(DriveTest, DriveButtonsPlayTheClickOnce) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    auto* heard = engine().audio().backendAs<backends::HeadlessAudio>();
    ASSERT_NE(heard, nullptr);
    int before = heard->timesPlayed("click");
    EXPECT_PLAYS("press Button_Pause\npress Button_Resume\npress Button_OpenUpgradeMenu\npress Button_CloseUpgradeMenu\n");
    EXPECT_EQ(heard->timesPlayed("click") - before, 4);
    // Heard in the pause menu, whose opening silences the effects.
    ASSERT_TRUE(Run("press Button_Pause\n").ok);
    auto& mixer = engine().audio().mixer();
    for (const auto& e : heard->events()) {
        if (e.name == "click") {
            EXPECT_EQ(e.group, "Interface");
        }
    }
    EXPECT_GT(mixer.GroupGain(&mixer.interface()), 0.0f);
    EXPECT_EQ(mixer.GroupGain(&mixer.sfx()), 0.0f);
}
