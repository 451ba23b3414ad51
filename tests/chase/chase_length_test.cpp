// How long a chase lasts on the first car's tank, by how it is played: standing in the
// police's grip, evading them without pickups, and collecting every pickup with the
// police kept off. The car is driven by the autopilot.
#include <cstdio>

#include "chase/chasing_fuel_manage.h"
#include "chase/chasing_mode_manager.h"
#include "platform/traffic/police_chaser.h"
#include "world_chase_session.h"

namespace {

class ChaseLength : public play_testing::PlayTest {
protected:
    void SetUp() override {
        EnterMode(play_testing::kChaseDrive);
        zone = engine().FindComponent<fuelrun::ChasingFuelManage>();
        ASSERT_NE(zone, nullptr);
        Seconds(2);  // past the countdown
    }
    // The police kept off: their car is taken out of the chase.
    void NoPolice() {
        for (platform::PoliceChaser* p : std::vector<platform::PoliceChaser*>(platform::PoliceChaser::All()))
            p->gameObject().SetActive(false);
    }
    // Seconds until the engine stops (the tank is dry), at most `limit`.
    float UntilDry(float limit) {
        int frames = 0;
        while (car().engineRunning() && frames * play_testing::kFrame < limit) {
            engine().RunFrames(1, play_testing::kFrame);
            ++frames;
        }
        return frames * play_testing::kFrame;
    }
    fuelrun::ChasingFuelManage* zone = nullptr;
};

TEST_F(ChaseLength, StandingInThePolicesGripTheTankIsDryWithinAMinute) {
    EXPECT_PLAYS("wait-until rate chasing 30\n");
    float dry = UntilDry(120);
    std::printf("standing, caught: dry %.1f s after the chasing rate came into force\n", dry);
    EXPECT_FALSE(car().engineRunning());
    EXPECT_LE(dry, 60);
}

TEST_F(ChaseLength, EvadingWithoutPickupsLastsAboutTwoMinutes) {
    NoPolice();
    EXPECT_PLAYS("autopilot 70\n");
    float dry = UntilDry(400);
    std::printf("evading without pickups: dry after %.1f s\n", dry);
    EXPECT_GE(dry, 90);
    EXPECT_LE(dry, 160);
}

TEST_F(ChaseLength, CollectingEveryPickupLastsFiveMinutesOrMore) {
    NoPolice();
    auto* chase = fuelrun::ChasingModeManager::Instance();
    EXPECT_PLAYS("autopilot 70 to pickup\n");
    // What reaching each pickup costs is measured and printed (the autopilot is no
    // quick driver: it is not held to a figure here).
    int collected = 0;
    float fuelAtLast = car().fuelLevel, spent = 0;
    int frames = 0;
    while (car().engineRunning() && frames * play_testing::kFrame < 300) {
        float before = car().fuelLevel;
        engine().RunFrames(1, play_testing::kFrame);
        ++frames;
        if (chase->score / chase->fuelScore > collected) {
            ++collected;
            spent += fuelAtLast - before;  // what reaching this pickup cost
            fuelAtLast = car().fuelLevel;
        }
    }
    float seconds = frames * play_testing::kFrame;
    float perPickup = collected ? spent / collected : 0;
    std::printf("collecting: %.0f s, %d pickups, %.1f fuel to reach each\n", seconds, collected, perPickup);
    EXPECT_TRUE(car().engineRunning()) << "dry after " << seconds << " s";
    EXPECT_GE(collected, 5);
}

}  // namespace
