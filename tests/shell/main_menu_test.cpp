// The garage's main menu: what the garage's first frame sets, the panel moves with
// the orbit camera, the advert reward, the developer money key and leaving the game.
#include <gtest/gtest.h>

#include "backends/headless/headless_audio.h"
#include "engine/audio/audio.h"
#include "engine/time.h"
#include "garage_session.h"
#include "platform/ad_service.h"
#include "platform/device.h"
#include "platform/orbit_camera.h"
#include "profile/nrbf_writer.h"
#include "shell/game_scene_manager.h"
#include "shell/imported_save.h"

using namespace fuelrun;
using garage_testing::GarageTest;

namespace {
using testing_support::MixerLevel;

class MainMenuTest : public GarageTest {
protected:
    bool OrbitOn() { return menu().menuCam->GetComponent<platform::OrbitCamera>()->enabled(); }
};
}  // namespace

TEST_F(MainMenuTest, TheGarageStartsWithTimeRunningMenuMusicAtFullAndEffectsMuted) {
    WithProfile([](Player& p) {
        // Both preferences differ from the levels expected later, so the checks can tell a level
        // the garage sets from one it takes over.
        p.preferred_musicVolume = -30;
        p.preferred_effectVolume = -5;
    });
    // Leave for a drive and come back from it paused.
    EXPECT_PLAYS("press Button_PanelMain_Drive\npress Button_Drive_Chasing\n");
    ASSERT_TRUE(engine().RunUntil([&] { return engine().activeScene() == "PlayScene"; }, 2));
    // Stopped time and silent music are what a paused drive may leave behind; loading the menu has
    // to work at time scale 0 and then restore both.
    engine::Time::SetTimeScale(0);
    engine().audio().mixer().SetFloat("musicVolume", -80);
    GameSceneManager::Instance()->Load_MainMenu();
    ASSERT_TRUE(engine().RunUntil([] { return MainMenuManager::Instance() != nullptr; }, 2));
    engine().RunFrames(2, garage_testing::kFrame);

    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(MixerLevel(engine(), "musicVolume"), 0.0f);
    EXPECT_EQ(MixerLevel(engine(), "sfxVolume"), -80.0f);
    EXPECT_EQ(MixerLevel(engine(), "masterVolume"), 0.0f);
    EXPECT_EQ(player().preferred_musicVolume, 0.0f) << "the garage's music level is the preference in memory";
    // The effects are muted in the mixer alone: the preference stays at -5 while sfxVolume reads
    // -80.
    EXPECT_EQ(player().preferred_effectVolume, -5.0f);
    EXPECT_TRUE(platform::AdService::Get().bannerVisible());
    EXPECT_PLAYS("expect text text_Money 5000\nexpect active Button_PanelMain_Drive\n");
    auto* heard = engine().audio().backendAs<backends::HeadlessAudio>();
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->playingIn("Music"), "music_garage");
}

TEST_F(MainMenuTest, GarageButtonsAndQualityChoicesPlayTheClickOnce) {
    StartGarage();
    auto* heard = engine().audio().backendAs<backends::HeadlessAudio>();
    ASSERT_NE(heard, nullptr);
    EXPECT_PLAYS("press NextCar\npress PrevCar\npress ButtonClick_PanelMain_Settings\n"
                 "toggle toggle_panelSettings_graphicsQuality_high\n");
    // Three presses and one toggle make four clicks; a control that played it twice would give
    // five.
    EXPECT_EQ(heard->timesPlayed("click"), 4);
}

TEST_F(MainMenuTest, PanelButtonsSwitchWholePanelsAndTheOrbitCamera) {
    StartGarage();
    struct Case {
        const char* press;
        // Only the panels named here are checked, so a row lists those that its button is meant to
        // change or keep.
        std::vector<const char*> shown, hidden;
        bool orbit;
    };
    // The rows form one walk through a single session, each starting from the panels the row
    // before left open, so their order matters. The last row opens the drive panel again after the
    // behaviour panel was used, and must begin with the game modes once more.
    const std::vector<Case> cases = {
        {"ButtonClick_PanelMain_Settings", {"panelSettings"}, {"panelMain", "panelCarStats", "panelCoin"}, false},
        {"Button_PanelSettings_Back", {"panelCoin", "panelMain", "panelCarStats"}, {"panelSettings"}, true},
        {"Button_PanelMain_Customizecolor", {"panelColorChange"}, {"panelCarStats", "panelMain"}, true},
        {"Back_Color", {"panelMain", "panelCarStats"}, {"panelColorChange"}, true},
        {"Button_PanelMain_UpgradeCar", {"panelUpgradeCar", "panelCarStats"}, {"panelMain", "mainPanelFooter"}, true},
        {"Button_PanelUpgrage_Back", {"panelMain", "mainPanelFooter", "panelCoin"}, {"panelUpgradeCar"}, true},
        {"Button_PanelMain_Drive", {"panelDrive", "panelGameMode"},
         {"panelCoin", "panelCarStats", "panelMain", "panelBehaviour"}, false},
        {"Button_Drive_Free_Open", {"panelBehaviour"}, {"panelGameMode"}, false},
        {"Button_Drive_Back", {"panelCarStats", "panelMain", "panelCoin"}, {"panelDrive", "panelBehaviour"}, true},
        {"Button_PanelMain_Drive", {"panelDrive", "panelGameMode"}, {"panelBehaviour"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        EXPECT_PLAYS(std::string("press ") + c.press + "\n");
        for (const char* name : c.shown) EXPECT_TRUE(Active(name)) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(Active(name)) << name;
        EXPECT_EQ(OrbitOn(), c.orbit);
    }
}

TEST_F(MainMenuTest, OpeningTheDrivePanelRemembersTheCarButSavesOnlyWhenAModeIsChosen) {
    WithProfile([](Player& p) { p.car_21_owned = true; });
    const std::string before = SaveBytes();
    EXPECT_PLAYS("press NextCar\npress NextCar\npress Button_PanelMain_Drive\npress Button_Drive_Back\n");
    // Two steps from position 0 lead to 2. It is held in memory at this point, while the
    // comparison below shows the file untouched.
    EXPECT_EQ(player().currentCar, 2);
    EXPECT_EQ(SaveBytes(), before);
}

TEST_F(MainMenuTest, TheWatchedRewardIsPaidOnlyWhenThePlayerConfirmsIt) {
    StartGarage();
    EXPECT_PLAYS("ads fill always\nads video 0.5\nwait 0.1\npress Button_PanelMain_WatchAd\n"
                 "wait-until active panelRewardOk 3\nexpect text text_Money 7500\n");
    EXPECT_FALSE(OrbitOn()) << "the showcase does not turn under the reward panel";
    EXPECT_EQ(player().Money, 5000) << "the balance behind shows the reward, which is paid only on OK";
    EXPECT_PLAYS("press Button_Panel_RewardOk_OK\nexpect text text_Money 7500\nexpect inactive panelRewardOk\n");
    EXPECT_TRUE(OrbitOn());
    EXPECT_EQ(player().Money, 7500);
    StartGarage();
    EXPECT_EQ(player().Money, 7500) << "the reward was saved";
}

TEST_F(MainMenuTest, ARewardedVideoClosedEarlyOrNotAvailablePaysNothing) {
    // The first case gets a video and closes it early, the second never gets one.
    const char* const cases[] = {"ads fill always\nads viewer close_early\n", "ads fill never\n"};
    for (const char* ads : cases) {
        SCOPED_TRACE(ads);
        StartGarage();
        const std::string before = SaveBytes();
        // The wait of 1.5 is longer than the 0.5 video, so a payment made by mistake would have
        // arrived before the checks.
        EXPECT_PLAYS(std::string(ads) + "ads video 0.5\nwait 0.1\npress Button_PanelMain_WatchAd\nwait 1.5\n"
                     "expect inactive panelRewardOk\nexpect text text_Money 5000\nexpect ads paid 0\n");
        EXPECT_EQ(SaveBytes(), before);
    }
}

TEST_F(MainMenuTest, TheDeveloperMoneyKeyShowsTheNewBalanceAtOnce) {
    StartGarage(true);
    // The key adds 10000000 to the 5000 of a fresh profile, and the text must follow without a
    // further step.
    EXPECT_PLAYS("key V\nexpect text text_Money 10005000\n");
}

TEST_F(MainMenuTest, ExitQuitsWithoutSaving) {
    StartGarage();
    // Taken after the start, so that anything the start itself writes is not blamed on the exit
    // button.
    const std::string before = SaveBytes();
    EXPECT_PLAYS("press Button_PanelMain_Exit\n");
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_EQ(SaveBytes(), before);
}

TEST_F(MainMenuTest, WhereQuittingWouldLeaveADeadPageThereIsNoExit) {
    platform::Device::Install({{}, {}, false});
    StartGarage();
    platform::Device::Install({});
    EXPECT_PLAYS("expect active Button_PanelMain_Drive\n");
    EXPECT_EQ(engine().FindAny("Button_PanelMain_Exit"), nullptr);
}

TEST_F(MainMenuTest, AnImportedSaveOpensAFreshGarageOnItAndAnythingElseIsRefusedInTheGarage) {
    StartGarage();
    const std::string before = SaveBytes();
    const std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    EXPECT_FALSE(TakeImportedSave(junk));
    EXPECT_PLAYS("expect active panelImportRefused\nexpect text panelImportRefused_Message "
                 "\"This file is not a Fuel Run save. Your game is as it was.\"\n"
                 "press Button_Panel_ImportRefused_OK\nexpect inactive panelImportRefused\n");
    EXPECT_EQ(SaveBytes(), before);

    PlayerData other = PlayerData::FirstStart();
    other.money = 4321;
    EXPECT_TRUE(TakeImportedSave(EncodeSaveFile(other)));
    ASSERT_TRUE(engine().RunUntil([] { return MainMenuManager::Instance() != nullptr; }, 2, garage_testing::kFrame));
    engine().RunFrames(2, garage_testing::kFrame);
    EXPECT_PLAYS("expect text text_Money 4321\n");
}
