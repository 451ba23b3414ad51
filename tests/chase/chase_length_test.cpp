// How long a chase lasts on the first car's tank, by how it is played: standing in the
// police's grip, evading them without pickups, and collecting every pickup with the
// police kept off. The car is driven by the autopilot.
#include <algorithm>
#include <cstdio>
#include <string>

#include "chase/chasing_fuel_manage.h"
#include "chase/chasing_mode_manager.h"
#include "chase/police_dispatch.h"
#include "engine/random.h"
#include "platform/traffic/police_chaser.h"
#include "world_chase_session.h"
#include "test_support.h"

namespace {

class ChaseLength : public play_testing::PlayTest {
protected:
    void SetUp() override {
        EnterMode(play_testing::kChaseDrive);
        zone = engine().FindComponent<fuelrun::ChasingFuelManage>();
        ASSERT_NE(zone, nullptr);
        Seconds(2);  // past the countdown
    }
    // The police kept off: their cars are taken out of the chase and none is called in.
    void NoPolice() {
        if (auto* dispatch = fuelrun::PoliceDispatch::Instance()) dispatch->SetEnabled(false);
        for (platform::PoliceChaser* p : std::vector<platform::PoliceChaser*>(platform::PoliceChaser::All()))
            p->gameObject().SetActive(false);
    }
    // No pickups on the roads, so none is driven through by chance.
    void NoPickups() {
        for (engine::GameObject* loot : fuelrun::ChasingModeManager::Instance()->gasLoots)
            if (loot) loot->SetActive(false);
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

// Evading, the car is driven hard round the city.
TEST_F(ChaseLength, EvadingWithoutPickupsLastsAboutTwoMinutes) {
    NoPolice();
    NoPickups();
    EXPECT_PLAYS("autopilot 130\n");
    float dry = UntilDry(400);
    std::printf("evading without pickups: dry after %.1f s\n", dry);
    EXPECT_GE(dry, 90);
    EXPECT_LE(dry, 160);
}

// Collecting at a cruise (the autopilot at 70 km/h), over several draws of where the
// pickups appear: reaching one costs clearly less than the 20 it gives.
class CollectingPickups : public ChaseLength, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(CollectingPickups, LastsFiveMinutesOrMoreAndEachPickupCostsFarLessThanItGives) {
    SKIP_BALANCE_IN_THE_BROWSER();
    NoPolice();
    engine::Random::InitState(GetParam());
    auto* chase = fuelrun::ChasingModeManager::Instance();
    chase->NewGasLoot(chase->randomInt);  // the first one drawn from this seed too
    EXPECT_PLAYS("autopilot 70 to pickup\n");
    int collected = 0;
    float fuelAtLast = car().fuelLevel, spent = 0, dearest = 0;
    int frames = 0;
    while (car().engineRunning() && frames * play_testing::kFrame < 300) {
        float before = car().fuelLevel;
        engine().RunFrames(1, play_testing::kFrame);
        ++frames;
        if (chase->score / chase->fuelScore > collected) {
            ++collected;
            float cost = fuelAtLast - before;  // what reaching this pickup cost
            spent += cost;
            dearest = std::max(dearest, cost);
            fuelAtLast = car().fuelLevel;
        }
    }
    float seconds = frames * play_testing::kFrame;
    float perPickup = collected ? spent / collected : 0;
    std::printf("collecting, seed %u: %.0f s, %d pickups, %.1f fuel to reach each (dearest %.1f)\n", GetParam(), seconds,
                collected, perPickup, dearest);
    EXPECT_TRUE(car().engineRunning()) << "dry after " << seconds << " s";
    EXPECT_GE(collected, 8);
    // Clearly less: a quarter under it at most, on average (one held up in a queue of
    // traffic costs more).
    EXPECT_LE(perPickup, 15);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CollectingPickups, ::testing::Values(1u, 2u, 3u),
                         [](const ::testing::TestParamInfo<uint32_t>& i) { return "seed" + std::to_string(i.param); });

}  // namespace
