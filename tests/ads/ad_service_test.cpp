// The offline advertising service: loading, the three advert kinds, their overlays,
// real-time timing and the settings file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/progress_ring.h"
#include "engine/ui/widget.h"
#include "platform/ad_service.h"
#include "test_support.h"

using platform::AdConfig;
using platform::AdFill;
using platform::AdService;
using platform::AdViewer;

namespace {
constexpr float kFrame = 1.0f / 60;

// Runs the service on a bare engine without a game session, so a test sets the fill, the delay and
// the viewer directly and steps time itself.
class AdServiceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    // The engine keeps the shared pointer, which is what keeps the returned reference valid after
    // the local one goes. With automatic set to false nobody closes adverts, and the test has to
    // press or call close itself.
    AdService& Service(AdConfig config = {}, bool automatic = true) {
        auto s = std::make_shared<AdService>(engine, config);
        s->SetAutomaticViewer(automatic);
        engine.AddSystem(s);
        return *s;
    }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // A hidden banner keeps its object but does not count as shown, because Find passes it over.
    // Tests that ask whether the object exists at all use FindAny.
    bool Shown(const char* name) const { return engine.Find(name) != nullptr; }

    engine::Engine engine;
    int paid = 0;
    // The handler counts calls and ignores the reward's contents, so paid tells both whether and
    // how often the service paid.
    std::function<void(const platform::AdReward&)> Count() {
        return [this](const platform::AdReward&) { ++paid; };
    }
};
}  // namespace

TEST_F(AdServiceTest, GetGivesOneServicePerEngine) {
    // No service was added here: the first Get makes one and registers it with the running engine,
    // which is why GetSystem finds the same object.
    AdService& a = AdService::Get();
    EXPECT_EQ(&AdService::Get(), &a);
    EXPECT_EQ(engine.GetSystem<AdService>(), &a);
}

TEST_F(AdServiceTest, AdvertsLoadAfterTheDelayInRealTimeEvenWhileTheGameIsFrozen) {
    AdService& ads = Service();
    // Game time stands still from here on, so a load timed by the game clock would never finish.
    // The checks at 0.9 and 1.1 seconds lie on either side of the default one-second delay.
    engine.clock().timeScale = 0;
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_FALSE(ads.IsRewardedVideoReady());
    Run(0.9f);
    EXPECT_FALSE(ads.IsInterstitialReady());
    Run(0.2f);
    EXPECT_TRUE(ads.IsInterstitialReady()) << "the service loads one by itself from the start";
    EXPECT_TRUE(ads.IsRewardedVideoReady());
}

TEST_F(AdServiceTest, FillDecidesWhetherAndWhenAdvertsLoad) {
    AdService& ads = Service({AdFill::Never});
    Run(5);
    EXPECT_FALSE(ads.IsInterstitialReady());
    // Both show calls come with nothing loaded. They must not be remembered, or an advert would
    // pop up later when the fill changes.
    ads.ShowInterstitial();
    ads.ShowRewardedVideo(Count());
    Run(6);
    EXPECT_EQ(ads.interstitialsShown() + ads.rewardedShown(), 0) << "nothing to show, nothing happens";
    EXPECT_EQ(paid, 0);
    ads.SetFill(AdFill::Always);
    // One frame is enough because Always does not wait out the load delay.
    engine.Frame(kFrame);
    EXPECT_TRUE(ads.IsInterstitialReady()) << "a request still open fills once adverts come";
}

TEST_F(AdServiceTest, RequestingAgainRestartsAStillLoadingInterstitialButKeepsALoadedOne) {
    AdService& ads = Service();
    Run(0.5f);
    // Starts the wait again at 0.5 seconds. After 0.7 more the service has run for 1.2 seconds but
    // the new request for just 0.7, so nothing is ready; another 0.4 brings the request to 1.1,
    // past its one-second delay.
    ads.RequestInterstitial();
    Run(0.7f);
    EXPECT_FALSE(ads.IsInterstitialReady()) << "the new request waits its own delay";
    Run(0.4f);
    ASSERT_TRUE(ads.IsInterstitialReady());
    // With a ten-second delay, a request that threw the loaded advert away would leave nothing
    // ready on the next check.
    ads.SetLoadDelay(10);
    ads.RequestInterstitial();
    EXPECT_TRUE(ads.IsInterstitialReady());
}

TEST_F(AdServiceTest, BannerIsCreatedOnFirstShowAndStaysLoadedWhileHidden) {
    AdService& ads = Service();
    EXPECT_EQ(engine.FindAny("AdBanner"), nullptr);
    ads.HideBanner();
    EXPECT_EQ(engine.FindAny("AdBanner"), nullptr) << "hiding makes no banner";
    ads.ShowBanner();
    EXPECT_TRUE(ads.bannerVisible());
    EXPECT_FALSE(Shown("AdBanner")) << "visible once it has loaded";
    Run(1.1f);
    ASSERT_TRUE(Shown("AdBanner"));
    engine::GameObject* banner = engine.Find("AdBanner");
    // Being persistent is what lets the banner outlive a change of scene.
    EXPECT_TRUE(banner->persistent());
    ads.ShowBanner();
    EXPECT_EQ(engine.Find("AdBanner"), banner) << "a second show changes nothing";
    ads.HideBanner();
    EXPECT_FALSE(Shown("AdBanner"));
    // No new advert can load from here, so the banner can reappear only if hiding it kept the
    // loaded one.
    ads.SetFill(AdFill::Never);
    ads.ShowBanner();
    EXPECT_TRUE(Shown("AdBanner")) << "shown again at once, without a new request";
    EXPECT_EQ(engine.FindAny("AdBanner"), banner);
}

TEST_F(AdServiceTest, InterstitialClosesOnlyAfterThreeSecondsAndTheNextOneLoadsByItself) {
    AdService& ads = Service({AdFill::AfterDelay, 1.0f}, /*automatic=*/false);
    engine.clock().timeScale = 0;  // it pauses nothing and needs no game time
    Run(1.1f);
    ASSERT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
    ASSERT_TRUE(Shown("AdInterstitial"));
    // Showing uses up the loaded advert; the next has to load before this is true again.
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_EQ(engine.clock().timeScale, 0.0f);
    auto* close = engine.Find("AdInterstitial")->FindChild("Close")->GetComponent<engine::Button>();
    Run(2.9f);
    // Click reports whether the press was accepted. At 2.9 seconds it is refused and the advert
    // stays; at 3.1 it is taken, and one frame later the advert is gone.
    EXPECT_FALSE(close->Click());
    EXPECT_TRUE(ads.interstitialShowing());
    Run(0.2f);
    EXPECT_TRUE(close->Click());
    engine.Frame(kFrame);
    EXPECT_FALSE(Shown("AdInterstitial"));
    EXPECT_EQ(ads.interstitialsShown(), 1);
    Run(1.1f);
    EXPECT_TRUE(ads.IsInterstitialReady()) << "the next one was requested without being asked";
}

// What the viewer sees of the waits: the interstitial's ring counts down in the
// corner and its close button appears only once it may be pressed; the rewarded
// video's bar fills as it plays and says what it pays.
TEST_F(AdServiceTest, CountdownsShowOnTheRingTheBarAndTheCloseButton) {
    AdService& ads = Service({AdFill::Always, 1, AdViewer::WatchToEnd, 4}, /*automatic=*/false);
    ads.ShowInterstitial();
    engine::GameObject* ad = engine.Find("AdInterstitial");
    ASSERT_NE(ad, nullptr);
    auto* ring = ad->FindChild("CountdownRing")->GetComponent<engine::ProgressRing>();
    engine::GameObject* close = ad->FindChild("Close");
    Run(1.1f);
    EXPECT_FALSE(close->activeSelf());
    EXPECT_TRUE(ring->visible());
    // After 1.1 of the 3 seconds, 1.9 are left: a share of about 0.63, written in the ring's
    // centre as the whole number 2.
    EXPECT_NEAR(ring->share, 1.9f / 3, 0.02f);
    EXPECT_EQ(ring->centre, "2");
    // Brings the interstitial to 3.1 seconds, just past the point where it may be closed.
    Run(2);
    EXPECT_TRUE(close->activeSelf());
    EXPECT_FALSE(ring->visible()) << "the close button takes the ring's place";
    ads.CloseInterstitial();

    // The second argument is the text the viewer reads after "Watch to the end: "; it does not
    // affect what the handler is given here.
    ads.ShowRewardedVideo(Count(), "2500 money");
    engine::GameObject* video = engine.Find("AdRewarded");
    ASSERT_NE(video, nullptr);
    Run(1);
    // One second of a four-second video fills a quarter of the bar, and two more make three
    // quarters. The tolerance of 0.02 is 0.08 seconds of this video, or nearly five frames.
    EXPECT_NEAR(video->FindChild("Progress")->GetComponent<engine::Image>()->fillAmount, 0.25f, 0.02f);
    EXPECT_EQ(video->FindChild("Pays")->GetComponent<engine::Text>()->text, "Watch to the end: 2500 money");
    EXPECT_TRUE(video->FindChild("Close")->activeSelf()) << "a video may be closed at any time";
    Run(2);
    EXPECT_NEAR(video->FindChild("Progress")->GetComponent<engine::Image>()->fillAmount, 0.75f, 0.02f);
}

// Closing a video early says so for a moment; watching it to the end says nothing.
TEST_F(AdServiceTest, AVideoClosedEarlyTellsTheViewerThereIsNoReward) {
    AdService& ads = Service({AdFill::Always, 1, AdViewer::WatchToEnd, 3}, /*automatic=*/false);
    ads.ShowRewardedVideo(Count());
    Run(3.2f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Shown("AdNotice"));
    // Always has the next video ready at once, so the second one can start right after the first
    // has paid.
    ads.ShowRewardedVideo(Count());
    Run(1);
    ads.CloseRewardedVideo();
    engine.Frame(kFrame);
    ASSERT_TRUE(Shown("AdNotice"));
    EXPECT_EQ(engine.Find("AdNotice")->FindChild("Text")->GetComponent<engine::Text>()->text,
              "Closed early: no reward");
    engine.clock().timeScale = 0;  // a frozen game does not hold it up
    // The notice times itself in real time and is gone within these three seconds.
    Run(3);
    EXPECT_FALSE(Shown("AdNotice"));
    EXPECT_EQ(paid, 1);
}

TEST_F(AdServiceTest, AutomaticViewerClosesTheInterstitialAsSoonAsItCan) {
    AdService& ads = Service({AdFill::Always});
    ads.ShowInterstitial();
    // Just short of the three seconds for which the advert must stay, so the automatic viewer is
    // held to the same limit as a person.
    Run(2.9f);
    EXPECT_TRUE(ads.interstitialShowing());
    Run(0.2f);
    EXPECT_FALSE(ads.interstitialShowing());
}

TEST_F(AdServiceTest, RewardedVideoWatchedToTheEndPaysOnceOnTheFrameLoop) {
    AdService& ads = Service({AdFill::Always, 1, AdViewer::WatchToEnd, 5});
    engine.clock().timeScale = 0;
    ads.ShowRewardedVideo(Count());
    ASSERT_TRUE(Shown("AdRewarded"));
    // The handler is not called from inside ShowRewardedVideo, so a caller can finish its own work
    // before the reward arrives. It runs from a later frame, between 4.9 and 5.1 seconds for this
    // five-second video.
    EXPECT_EQ(paid, 0) << "nothing is paid while the video is requested";
    Run(4.9f);
    EXPECT_EQ(paid, 0);
    Run(0.2f);
    EXPECT_EQ(paid, 1);
    Run(10);
    EXPECT_EQ(paid, 1) << "once per video";
    EXPECT_FALSE(Shown("AdRewarded"));
    EXPECT_TRUE(ads.IsRewardedVideoReady()) << "the next video was loaded by itself";
}

TEST_F(AdServiceTest, RewardedVideoClosedEarlyPaysNothing) {
    // The automatic viewer that closes early, and a person pressing the close button.
    for (bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic viewer" : "close button");
        // A new engine and service for each pass let the counts start at zero.
        engine::Engine fresh;
        auto ads = std::make_shared<AdService>(fresh, AdConfig{AdFill::Always, 1, AdViewer::CloseEarly, 5});
        ads->SetAutomaticViewer(automatic);
        fresh.AddSystem(ads);
        int paidHere = 0;
        ads->ShowRewardedVideo([&](const platform::AdReward&) { ++paidHere; });
        ASSERT_TRUE(ads->rewardedShowing());
        if (!automatic) {
            // Sixty frames are one second, well inside the five-second video, so the press really
            // is an early close.
            fresh.RunFrames(60, kFrame);
            EXPECT_TRUE(fresh.Find("AdRewarded")->FindChild("Close")->GetComponent<engine::Button>()->Click());
        }
        // Ten seconds run past the point where the video would have ended, so a payment made late
        // would be caught as well.
        fresh.RunFrames(600, kFrame);
        EXPECT_FALSE(ads->rewardedShowing());
        EXPECT_EQ(paidHere, 0);
        EXPECT_EQ(ads->rewardsPaid(), 0);
        // The video counts as shown although it paid nothing; the two counts are kept apart.
        EXPECT_EQ(ads->rewardedShown(), 1);
    }
}

TEST_F(AdServiceTest, ANewRewardedRequestReplacesTheHandler) {
    AdService& ads = Service({AdFill::Always});
    int first = 0;
    ads.ShowRewardedVideo([&](const platform::AdReward&) { ++first; });
    ads.ShowRewardedVideo(Count());  // while the first video plays: only the handler changes
    EXPECT_EQ(ads.rewardedShown(), 1);
    // Timed from the first request. The second did not restart the video, so 5.1 seconds are
    // enough for it to end and pay the newer handler alone.
    Run(5.1f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdServiceTest, AdvertsOnScreenOutlastASceneChangeAndStayOnTop) {
    engine.RegisterScene("next", [](engine::Engine& e) { e.CreateObject("Scenery"); });
    AdService& ads = Service({AdFill::Always});
    ads.ShowBanner();
    ads.ShowRewardedVideo(Count());
    Run(2);
    engine.LoadSceneAsync("next");
    engine.Frame(kFrame);
    // Widgets draw in creation order of their root objects: later ones on top.
    auto order = [&](const char* name) {
        const auto& all = engine.objects();
        for (size_t i = 0; i < all.size(); ++i)
            if (!all[i]->destroyed() && all[i]->name() == name) return static_cast<long>(i);
        return -1L;
    };
    // Checked first, because a missing Scenery would be at -1 and the two comparisons below would
    // then pass without proving anything.
    ASSERT_GE(order("Scenery"), 0);
    // The adverts were made before the scene, so left in creation order they would lie under the
    // scenery; they have to be moved behind it in the list.
    EXPECT_GT(order("AdBanner"), order("Scenery"));
    EXPECT_GT(order("AdRewarded"), order("Scenery"));
    // Two seconds and one frame have played, leaving just under three, shown as 3. The scene
    // change has not restarted the countdown, so 3.1 seconds more reach the end.
    EXPECT_EQ(engine.FindAny("AdRewarded")->FindChild("Countdown")->GetComponent<engine::Text>()->text, "Reward in 3");
    Run(3.1f);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(engine.FindAny("AdRewarded"), nullptr);
    EXPECT_NE(engine.Find("AdBanner"), nullptr);
}

namespace {
struct ConfigCase {
    const char* name;
    const char* text;  // null: no file
    AdConfig expected;
    // Whether loading writes a log line: exactly one for a damaged file, none for a good or
    // missing one.
    bool logged;
};
}  // namespace

TEST(AdConfigTest, FileSetsFillAndViewerAndDamageFallsBackToTheDefaults) {
    engine::Log::SetEcho(false);
    const AdConfig defaults;
    // Damage discards the file as a whole. The negative delay case also holds a valid fill of
    // never, yet the default fill is expected, so a good line does not survive next to a bad one.
    const ConfigCase cases[] = {
        {"no file", nullptr, defaults, false},
        {"every setting",
         "fuelrun-settings 1\ns\tfill\tnever\nf\tloadDelay\t2.5\ns\tviewer\tclose_early\ni\tvideoLength\t8\n",
         {AdFill::Never, 2.5f, AdViewer::CloseEarly, 8}, false},
        {"one setting", "fuelrun-settings 1\ns\tfill\talways\n", {AdFill::Always}, false},
        {"not a settings file", "fill = never\n", defaults, true},
        {"unknown fill", "fuelrun-settings 1\ns\tfill\tsometimes\n", defaults, true},
        {"negative delay", "fuelrun-settings 1\ns\tfill\tnever\nf\tloadDelay\t-1\n", defaults, true},
        {"misspelt key", "fuelrun-settings 1\ns\tviewr\tclose_early\n", defaults, true},
    };
    testing_support::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file(std::string(c.name) + ".cfg");
        if (c.text) std::ofstream(path) << c.text;
        // The log is shared by the cases, so it is emptied before each load to count that load's
        // lines alone.
        engine::Log::ClearMemory();
        AdConfig got = AdConfig::Load(path);
        EXPECT_EQ(got.fill, c.expected.fill);
        EXPECT_EQ(got.loadDelay, c.expected.loadDelay);
        EXPECT_EQ(got.viewer, c.expected.viewer);
        EXPECT_EQ(got.videoLength, c.expected.videoLength);
        EXPECT_EQ(engine::Log::Lines().size(), c.logged ? 1u : 0u);
    }
}
