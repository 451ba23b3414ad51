// The game-over card's figures and DRIVE AGAIN: the chase's time, distance, pickups,
// top speed and highest heat on the card; DRIVE AGAIN pays and saves exactly as TAKE
// does and starts a new chase with the same car, without the garage, counted as a
// drive start.
#include <vector>

#include "ads/ad_control_play.h"
#include "chase/chasing_mode_manager.h"
#include "chase/chase_stats.h"
#include "engine/file_io.h"
#include "engine/time.h"
#include "profile/save_system.h"
#include "shell/game_scene_manager.h"
#include "shell/main_menu_manager.h"
#include "world_chase_session.h"

namespace {
using fuelrun::ChaseStats;

TEST(ChaseStats, CountsTimeDistanceAndTopSpeedButNotAJump) {
    ChaseStats s;
    s.Step(0.02f, {0, 0, 0}, 10);
    s.Step(0.02f, {0, 0, 0.5f}, 90);
    s.Step(0.02f, {0.3f, 5, 0.9f}, -120);  // reversing counts; height does not
    s.Step(0.02f, {300, 0, 0}, 0);          // a reset
    s.Step(0.02f, {300, 0, 1}, 40);
    EXPECT_FLOAT_EQ(s.seconds(), 0.1f);
    EXPECT_NEAR(s.metres(), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(s.topKmh(), 120);
}

TEST(ChaseStats, WritesTimesAndDistancesAsThePlayerReadsThem) {
    struct Case {
        float seconds;
        const char* text;
    } times[] = {{0, "0:00"}, {59.6f, "1:00"}, {125, "2:05"}, {3725, "1:02:05"}, {-3, "0:00"}};
    for (const Case& c : times) EXPECT_EQ(ChaseStats::TimeText(c.seconds), c.text) << c.seconds;
    struct Far {
        float metres;
        bool miles;
        const char* text;
    } distances[] = {{0, false, "0 m"}, {849.6f, false, "850 m"}, {3420, false, "3.4 km"}, {804.7f, true, "0.5 mi"}};
    for (const Far& d : distances) EXPECT_EQ(ChaseStats::DistanceText(d.metres, d.miles), d.text) << d.metres;
}

class DriveAgainTest : public play_testing::PlayTest {
protected:
    // A chase driven for a while, then ended with this score.
    void ChaseEndedWith(int score) {
        EnterMode(play_testing::kChaseDrive);
        EXPECT_PLAYS("wait 2\nautopilot 80\nwait 20\n");
        fuelrun::ChasingModeManager::Instance()->score = score;
        menu().Open_Chasing_GameOver();
    }
    std::vector<std::uint8_t> SaveFile() {
        std::vector<std::uint8_t> bytes;
        engine::ReadWholeFile(fuelrun::SaveSystem::SavePath(), engine::kLargeTextFileBytes, &bytes, nullptr);
        return bytes;
    }
};

TEST_F(DriveAgainTest, TheCardShowsWhatTheChaseCameTo) {
    ChaseEndedWith(500);
    auto& stats = fuelrun::ChasingModeManager::Instance()->stats;
    EXPECT_GT(stats.seconds(), 19);
    EXPECT_GT(stats.metres(), 150) << "20 s at up to 80 km/h";
    EXPECT_GT(stats.topKmh(), 50);
    EXPECT_PLAYS("expect text pickupsTaken 2\nexpect text highestHeat 1 / 5\nexpect active Button_Chasing_DriveAgain\n"
                 "expect text timeSurvived " + ChaseStats::TimeText(stats.seconds()) + "\n");
}

TEST_F(DriveAgainTest, PaysAsTakeDoesAndStartsANewChaseWithTheSameCar) {
    // The same chase's end twice from the same profile: once taken, once driven again.
    StartGarage();
    std::vector<std::uint8_t> start = SaveFile();
    ChaseEndedWith(750);
    EXPECT_PLAYS("press Button_Chasing_EndMainMenu\n");
    std::vector<std::uint8_t> taken = SaveFile();
    ASSERT_TRUE(InGarage());
    session.reset();
    ASSERT_TRUE(engine::WriteFileAtomically(fuelrun::SaveSystem::SavePath(), start, nullptr));

    ChaseEndedWith(750);
    const int money = player().Money;
    const float music = 0;  // the profile's level before the screen silenced it
    engine().settings().SetInt(fuelrun::kAdCounterKey, 0);
    auto* before = fuelrun::ChasingModeManager::Instance();
    const int carNumber = fuelrun::GameSceneManager::Instance()->carOnLoad;
    menu().Button_Chasing_DriveAgain();
    EXPECT_EQ(SaveFile(), taken) << "the same save as TAKE (the new chase's set-up saves its own after)";
    menu().Button_Chasing_DriveAgain();  // a second press pays nothing more
    EXPECT_EQ(player().Money, money + 750);
    ASSERT_TRUE(engine().RunUntil(
        [&] {
            auto* now = fuelrun::ChasingModeManager::Instance();
            return now && now != before && platform::PlayerVehicle();
        },
        5, play_testing::kFrame));
    EXPECT_EQ(fuelrun::MainMenuManager::Instance(), nullptr) << "not through the garage";
    EXPECT_EQ(fuelrun::GameSceneManager::Instance()->carOnLoad, carNumber);
    EXPECT_EQ(fuelrun::GameSceneManager::Instance()->modeOnLoad, fuelrun::DriveChase);
    EXPECT_EQ(engine().settings().GetInt(fuelrun::kAdCounterKey, 0), 1) << "a drive start";
    EXPECT_EQ(fuelrun::ChasingModeManager::Instance()->score, 0);
    EXPECT_FLOAT_EQ(player().preferred_musicVolume, music) << "the music comes back";
    Seconds(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(car().engineRunning());
    EXPECT_FALSE(Active("canvasGameOver"));
}

}  // namespace
