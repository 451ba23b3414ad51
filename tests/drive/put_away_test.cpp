// A drive put away (the page hidden, the phone turned upright) and what the phone does
// around it: the pause it comes back to, the screen kept on only while driving, and the
// buzz of a hard hit or the game over.
#include <fstream>
#include <vector>

#include "ads/ad_control_play.h"
#include "drive/hard_hit.h"
#include "drive_session.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings_store.h"
#include "engine/time.h"
#include "platform/ad_service.h"
#include "platform/device.h"

using namespace fuelrun;
using drive_testing::DriveTest;

namespace {

class PhoneTest : public DriveTest {
protected:
    void SetUp() override {
        DriveTest::SetUp();
        platform::Device::Install({[this](int ms) { buzzes.push_back(ms); }, {}, false});
    }
    void TearDown() override {
        platform::Device::Install({});
        DriveTest::TearDown();
    }
    std::vector<int> buzzes;
};

TEST_F(PhoneTest, PutAwayMidChasePausesWithTheMenuOpenAndNothingMovesUntilResumed) {
    StartGarage();
    ASSERT_TRUE(EnterDrive(2));
    Seconds(3);  // past the countdown, the police under way
    EXPECT_TRUE(platform::Device::screenKeptOn());
    const double gameTime = engine().clock().time;
    const float fuel = car().fuelLevel;

    platform::Device::PutAway();
    EXPECT_PLAYS("expect timescale 0\nexpect active canvasPauseMenu\nexpect inactive canvasControl\n");
    engine().RunFrames(1, drive_testing::kFrame);
    EXPECT_FALSE(platform::Device::screenKeptOn()) << "the pause menu lets the screen go dark";
    const engine::Vec3 at = car().gameObject().transform().position();
    Seconds(5);
    EXPECT_EQ(engine().clock().time, gameTime) << "game time stood still";
    EXPECT_EQ(car().fuelLevel, fuel);
    EXPECT_EQ(car().gameObject().transform().position().x, at.x);
    // Put away again while paused: still the same pause, resumed as one.
    platform::Device::PutAway();
    EXPECT_PLAYS("press Button_Resume\nexpect timescale 1\nexpect active canvasControl\n");
    Seconds(0.2f);
    EXPECT_GT(engine().clock().time, gameTime);
    EXPECT_TRUE(platform::Device::screenKeptOn());
}

TEST_F(PhoneTest, PutAwayInTheTuningPanelPausesButTheGameOverAndTheGarageStayAsTheyAre) {
    StartGarage();
    platform::Device::PutAway();  // the garage has no pause
    EXPECT_FALSE(platform::Device::screenKeptOn());
    ASSERT_TRUE(EnterDrive(0));
    EXPECT_PLAYS("press Button_OpenUpgradeMenu\n");
    platform::Device::PutAway();
    EXPECT_PLAYS("expect timescale 0\nexpect active canvasPauseMenu\nexpect inactive canvasPlayUpgradeMenu\n");
    EXPECT_PLAYS("press Button_Resume\n");

    menu().Open_Chasing_GameOver();
    EXPECT_EQ(buzzes, std::vector<int>{400}) << "the game over buzzes once, long";
    engine().RunFrames(1, drive_testing::kFrame);
    EXPECT_FALSE(platform::Device::screenKeptOn());
    platform::Device::PutAway();
    EXPECT_PLAYS("expect inactive canvasPauseMenu\nexpect active canvasGameOver\n");
}

TEST_F(PhoneTest, VibrationIsOnAtFirstAndTheSettingTurnsEveryBuzzOff) {
    StartGarage();
    EXPECT_TRUE(platform::Device::CanVibrate());
    EXPECT_TRUE(platform::Device::VibrationOn());
    platform::Device::SetVibrationOn(false);
    EXPECT_EQ(engine::Settings::GetInt("vibration", -1), 0) << "kept in the settings store";
    platform::Device::Vibrate(100);
    platform::Device::SetVibrationOn(true);
    platform::Device::Vibrate(100);
    EXPECT_EQ(buzzes, std::vector<int>{100});
    platform::Device::Install({});
    EXPECT_FALSE(platform::Device::CanVibrate()) << "a device without a buzz";
    EXPECT_TRUE(platform::Device::CanQuit());
}

TEST_F(PhoneTest, PutAwayUnderTheAdvertOpeningADrivePausesOnceTheAdvertGivesTheTimeBackAndTheBackKeyWaits) {
    std::ofstream(dir.file("ads.cfg")) << "fuelrun-settings 1\ns\tfill\talways\n";
    StartGarage();
    engine().settings().SetInt(kAdCounterKey, 2);  // this drive is the third
    ASSERT_TRUE(EnterDrive(2));
    ASSERT_TRUE(platform::AdService::Get().interstitialShowing());
    platform::Device::PutAway();
    EXPECT_PLAYS("key Escape\nexpect timescale 0\nexpect inactive canvasPauseMenu\n");
    Seconds(4);  // the viewer closes the advert
    ASSERT_FALSE(platform::AdService::Get().interstitialShowing());
    EXPECT_PLAYS("expect timescale 0\nexpect active canvasPauseMenu\n"
                 "press Button_Resume\nexpect timescale 1\nexpect active canvasControl\n");
}

// One physics step after a steady drive at 20 m/s along x, each row a knock.
TEST(HardHitDetector, BuzzesForHitsNotForDrivingOrAResetToTheStart) {
    constexpr float dt = 0.02f;
    struct Row {
        const char* what;
        engine::Vec3 velocity;
        engine::Vec3 moved;  // from where the steady drive put it
        int buzz;
    };
    const Row rows[] = {
        {"hard braking, 1.2 g", {19.76f, 0, 0}, {0.4f, 0, 0}, 0},
        {"a kerb's bump", {20, 1.5f, 0}, {0.4f, 0.02f, 0}, 0},
        {"just under a hit", {15.6f, 0, 0}, {0.35f, 0, 0}, 0},
        {"into a wall at 72 km/h", {0, 0, 0}, {0.2f, 0, 0}, 150},
        {"a police car from the side", {20, 0, 6}, {0.4f, 0, 0.06f}, 45},
        {"put back at the start", {0, 0, 0}, {-300, 0, 40}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HardHitDetector hits;
        engine::Vec3 at{0, 0, 0};
        for (int i = 0; i < 10; ++i, at.x += 20 * dt) EXPECT_EQ(hits.Step(at, {20, 0, 0}, dt), 0);
        EXPECT_EQ(hits.Step(at + row.moved, row.velocity, dt), row.buzz);
    }
    // One crash, one buzz: the car bouncing off the wall right after is quiet.
    HardHitDetector hits;
    hits.Step({0, 0, 0}, {20, 0, 0}, dt);
    EXPECT_GT(hits.Step({0.4f, 0, 0}, {0, 0, 0}, dt), 0);
    EXPECT_EQ(hits.Step({0.38f, 0, 0}, {-6, 0, 0}, dt), 0);
    for (int i = 0; i < 25; ++i) hits.Step({0.38f, 0, 0}, {0, 0, 0}, dt);
    EXPECT_GT(hits.Step({0.38f, 0, 0}, {-6, 0, 0}, dt), 0) << "after the quiet, a new hit";
}

}  // namespace
