// Where the game's adverts appear, played through the running game: the drive
// counter that spaces the interstitials, the banner between garage and drive, and the
// garage's rewarded video.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ads/ad_control_menu.h"
#include "ads/ad_control_play.h"
#include "engine/settings_store.h"
#include "platform/ad_service.h"
#include "test_support.h"

using platform::AdService;

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr const char* kGarage = "AdTestGarage";
constexpr const char* kPlay = "AdTestPlay";

class AdPlacementsTest : public ::testing::Test {
protected:
    // Starts the game with the given advert settings and two small scenes carrying
    // the placements.
    void Start(const std::string& adsCfg) {
        // An empty text writes no ads.cfg, so the service runs on its defaults or, after a restart
        // on the same folder, on the file an earlier Start left there.
        if (!adsCfg.empty()) std::ofstream(dir.file("ads.cfg")) << "fuelrun-settings 1\n" << adsCfg;
        session = testing_support::StartGame(dir.path());
        auto& e = session->engine();
        e.RegisterScene(kGarage, [](engine::Engine& en) { en.CreateObject("Menu")->AddComponent<fuelrun::AdControlMenu>(); });
        e.RegisterScene(kPlay, [](engine::Engine& en) { en.CreateObject("Play")->AddComponent<fuelrun::AdControlPlay>(); });
        e.Frame(kFrame);
    }
    engine::Engine& engine() { return session->engine(); }
    AdService& ads() { return AdService::Get(); }
    void Enter(const char* scene) {
        engine().LoadSceneAsync(scene);
        // The load is asynchronous and takes effect as frames run, hence the check after them. A
        // failed ASSERT returns from this helper alone, and the calling test runs on.
        engine().RunFrames(2, kFrame);
        ASSERT_EQ(engine().activeScene(), scene);
    }
    // Adding a half rounds to the nearest frame: 3.5 seconds is 210 frames even if the float
    // division lands just below 210, where the cast would cut it to 209.
    void Run(float seconds) { engine().RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // Opens the file afresh, so it sees what was saved and not the running game's copy; -1 stands
    // for a missing key.
    int StoredCounter() const { return engine::SettingsStore(dir.file("settings.cfg")).GetInt(fuelrun::kAdCounterKey, -1); }

    // Declared before the session, so the game is destroyed while its folder still exists.
    testing_support::TempDir dir;
    std::unique_ptr<app::GameSession> session;
};
}  // namespace

TEST_F(AdPlacementsTest, FreshInstallShowsAnInterstitialOnEveryThirdDrive) {
    Start("s\tfill\talways\n");
    EXPECT_FALSE(engine().settings().HasKey(fuelrun::kAdCounterKey)) << "missing until the first drive";
    const bool shown[] = {false, false, true, false, false, true};
    const int counter[] = {1, 2, 0, 1, 2, 0};
    // A drive adds one to the counter; the third finds an interstitial ready, shows it and stores
    // 0, so the stored values run 1, 2, 0 and repeat.
    for (int drive = 0; drive < 6; ++drive) {
        SCOPED_TRACE("drive " + std::to_string(drive + 1));
        int before = ads().interstitialsShown();
        Enter(kPlay);
        EXPECT_EQ(ads().interstitialsShown() - before, shown[drive] ? 1 : 0);
        EXPECT_EQ(StoredCounter(), counter[drive]) << "the counter is on disk after every drive";
        Run(3.5f);  // the headless viewer closes it
        Enter(kGarage);
    }
}

TEST_F(AdPlacementsTest, NoInterstitialLoadedKeepsCountingUntilOneIs) {
    Start("s\tfill\tnever\n");
    // Starts at a count that is already due. With nothing to show, the drive stores 4 instead of
    // going back to 0, so the advert stays due for the next drive.
    engine().settings().SetInt(fuelrun::kAdCounterKey, 3);
    Enter(kPlay);
    EXPECT_EQ(StoredCounter(), 4);
    EXPECT_EQ(ads().interstitialsShown(), 0);
    ads().SetFill(platform::AdFill::Always);
    Enter(kGarage);  // the garage asks for an interstitial
    EXPECT_TRUE(ads().IsInterstitialReady());
    Enter(kPlay);
    EXPECT_EQ(ads().interstitialsShown(), 1);
    EXPECT_EQ(StoredCounter(), 0);
}

TEST_F(AdPlacementsTest, ACounterFromAHandEditedFileCountsOnWithoutOverflowing) {
    struct Case { const char* stored; int after; };
    // 2147483647 is the largest int, so the drive leaves it there; 1e30 is brought down to the
    // same limit. A negative count or nan starts again from 0, so one drive makes it 1.
    for (Case c : {Case{"i\tAddCounter\t2147483647\n", 2147483647}, Case{"i\tAddCounter\t-5\n", 1},
                   Case{"f\tAddCounter\t1e30\n", 2147483647}, Case{"f\tAddCounter\tnan\n", 1}}) {
        SCOPED_TRACE(c.stored);
        // The old game must end first: the assignment in Start would destroy it only after the new
        // one had started on the same folder.
        session.reset();
        std::ofstream(dir.file("settings.cfg")) << "fuelrun-settings 1\ni\tfirstOpen\t1\n" << c.stored;
        Start("s\tfill\tnever\n");
        Enter(kPlay);
        EXPECT_EQ(StoredCounter(), c.after);
    }
}

TEST_F(AdPlacementsTest, CounterSurvivesARestart) {
    Start("s\tfill\talways\n");
    Enter(kPlay);
    Enter(kGarage);
    Enter(kPlay);
    session.reset();
    Start("");
    EXPECT_EQ(engine().settings().GetInt(fuelrun::kAdCounterKey), 2);
}

TEST_F(AdPlacementsTest, BannerShowsInTheGarageAndHidesForTheDrive) {
    Start("");  // the defaults: adverts load after a second
    Enter(kGarage);
    EXPECT_TRUE(ads().bannerVisible());
    Run(1.1f);
    EXPECT_NE(engine().Find("AdBanner"), nullptr);
    Enter(kPlay);
    EXPECT_FALSE(ads().bannerVisible());
    EXPECT_EQ(engine().Find("AdBanner"), nullptr);
    Enter(kGarage);
    // Enter runs two frames, far less than the one-second load, so this banner was kept and not
    // requested anew.
    EXPECT_NE(engine().Find("AdBanner"), nullptr) << "shown again on the garage's first frame";
}

TEST_F(AdPlacementsTest, GarageRewardedVideoClosedEarlyChangesNothing) {
    Start("s\tfill\talways\ns\tviewer\tclose_early\n");
    Enter(kGarage);
    engine().FindComponent<fuelrun::AdControlMenu>()->ShowAdd_ExtraMoney();
    EXPECT_TRUE(ads().rewardedShowing());
    Run(6);
    EXPECT_FALSE(ads().rewardedShowing());
    EXPECT_EQ(ads().rewardsPaid(), 0);
}

TEST_F(AdPlacementsTest, LeavingTheGarageDuringAVideoDropsItsReward) {
    Start("s\tfill\talways\n");
    Enter(kGarage);
    engine().FindComponent<fuelrun::AdControlMenu>()->ShowAdd_ExtraMoney();
    Enter(kPlay);  // the placement that asked is gone when the video ends
    Run(6);
    EXPECT_EQ(ads().rewardsPaid(), 1) << "the service paid, the old garage heard nothing";
}
