// An interstitial at the start of a chase: the drive stands still under it (time
// scale 0, no control, no fuel burnt) and the countdown runs only once it has closed.
#include "ads/ad_control_play.h"
#include "chase/chasing_mode_manager.h"
#include "engine/time.h"
#include "platform/ad_service.h"
#include "world_chase_session.h"

namespace {
class ChaseInterstitialTest : public play_testing::PlayTest {};
}  // namespace

TEST_F(ChaseInterstitialTest, TheDriveWaitsUnderTheAdvertAndTheCountdownStartsAfterIt) {
    StartGarage();
    auto& ads = platform::AdService::Get();
    ads.SetFill(platform::AdFill::Always);
    ads.RequestInterstitial();
    engine().settings().SetInt(fuelrun::kAdCounterKey, 2);  // this drive is the third
    ASSERT_TRUE(engine().RunUntil([&] { return ads.IsInterstitialReady(); }, 3, play_testing::kFrame));
    ASSERT_TRUE(Run(drive_testing::DriveButtons(play_testing::kChaseDrive)).ok);
    ASSERT_TRUE(engine().RunUntil([] { return platform::PlayerVehicle() != nullptr; }, 5, play_testing::kFrame));
    engine().RunFrames(2, play_testing::kFrame);

    ASSERT_TRUE(ads.interstitialShowing());
    auto& chase = *fuelrun::ChasingModeManager::Instance();
    const float fuel = car().fuelLevel;
    for (int i = 0; i < 120 && ads.interstitialShowing(); ++i) {
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FALSE(car().canControl);
        engine().Frame(play_testing::kFrame);
    }
    EXPECT_EQ(car().fuelLevel, fuel) << "no fuel burns under the advert";
    EXPECT_EQ(chase.readyAnim->playCount(), 0) << "the countdown waits";

    ASSERT_TRUE(engine().RunUntil([&] { return !ads.interstitialShowing(); }, 5, play_testing::kFrame));
    engine().RunFrames(1, play_testing::kFrame);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(car().canControl) << "the countdown holds the car until go";
    Seconds(0.7f);
    EXPECT_EQ(chase.readyAnim->playCount(), 1);
    EXPECT_FALSE(car().canControl);
    Seconds(1.0f);
    EXPECT_TRUE(car().canControl);
}
