// The police pursuit as a player meets it: a chase entered from the garage with the
// first car stock, the player's car standing or driven round the city by the
// autopilot, over several seeds and start places. The chasing rate must come into
// force soon after the police set off at a standing car; a moving car the police
// must catch and stay with for much of the drive (on its tail, just outside the
// pursuit zone between two rams).
#include <cstdio>

#include "chase/chasing_fuel_manage.h"
#include "engine/physics/rigidbody.h"
#include "platform/traffic/police_chaser.h"
#include "platform/traffic/road_network.h"
#include "scenes/scene_options.h"
#include "world_chase_session.h"
#include "test_support.h"

namespace {

constexpr float kPoliceStart = 6.5f;  // seconds into the chase the police set off

struct Pursuit {
    float toChasing = -1;  // seconds from the police starting to the chasing rate (or the catch); -1 never
    float inForce = 0;     // share of the minute after that with the chasing rate in force (or the police close)
};

class PolicePursuit : public play_testing::PlayTest {
protected:
    // Into a chase on this seed; the player's car put down at a start place (0: the
    // start marker, else a lane that far round the city).
    void EnterChase(uint32_t seed, int place) {
        fuelrun::CurrentSceneOptions().seed = seed;
        EnterMode(play_testing::kChaseDrive);
        fuelrun::CurrentSceneOptions().seed = 1;
        zone = engine().FindComponent<fuelrun::ChasingFuelManage>();
        ASSERT_NE(zone, nullptr);
        if (place > 0) PutCarOnLane(place);
    }
    void PutCarOnLane(int place) {
        auto* roads = engine().FindComponent<platform::RoadNetwork>();
        ASSERT_NE(roads, nullptr);
        int lane = (place * 97) % roads->laneCount();
        while (roads->lane(lane).connector) lane = (lane + 1) % roads->laneCount();
        engine::Vec3 dir;
        engine::Vec3 at = roads->PointAt(lane, roads->lane(lane).length / 2, &dir);
        Put(car(), at, dir);
        // The police wait where they would at the start marker: a little way behind.
        platform::LanePosition behind = roads->Nearest(at - dir * 45.0f, &dir);
        engine::Vec3 policeDir;
        engine::Vec3 policeAt = roads->PointAt(behind.lane, behind.s, &policeDir);
        ASSERT_FALSE(platform::PoliceChaser::All().empty());
        auto* police = platform::PoliceChaser::All().front()->gameObject().GetComponent<platform::VehicleController>();
        Put(*police, policeAt, policeDir);
    }
    static void Put(platform::VehicleController& c, engine::Vec3 at, engine::Vec3 dir) {
        c.transform().SetPosition(at + engine::Vec3{0, 0.4f, 0});
        c.transform().SetRotation(engine::LookRotation(dir));
        c.rigidbody()->SetVelocity({});
        c.rigidbody()->SetAngularVelocity({});
    }
    bool Chasing() const {
        if (!closeBy_) return platform::PlayerVehicle()->fuelConsumptionRate == zone->chasingRate;
        engine::Vec3 at = platform::PlayerVehicle()->transform().position();
        for (platform::PoliceChaser* p : platform::PoliceChaser::All())
            if (Distance(p->transform().position(), at) < closeBy_) return true;
        return false;
    }

    // Drives (kmh 0: stands) and measures, from the police setting off; with closeBy,
    // a police car that near counts as caught rather than the chasing rate.
    Pursuit Measure(float kmh, float catchWithin, float watch, float closeBy = 0) {
        closeBy_ = closeBy;
        // The tank is kept from running dry: a chase that ends freezes the game, and
        // the share would count whatever rate was in force at that moment.
        car().useFuel = false;
        if (kmh > 0) {
            app::ScriptResult r = Run("autopilot " + std::to_string(int(kmh)) + "\n");
            EXPECT_TRUE(r.ok) << r.why;
        }
        Seconds(kPoliceStart);
        Pursuit p;
        int frames = 0;
        while (frames * play_testing::kFrame < catchWithin && !Chasing()) {
            engine().RunFrames(1, play_testing::kFrame);
            ++frames;
        }
        if (!Chasing()) return p;
        p.toChasing = frames * play_testing::kFrame;
        int watchFrames = static_cast<int>(watch / play_testing::kFrame), held = 0;
        for (int i = 0; i < watchFrames; ++i) {
            engine().RunFrames(1, play_testing::kFrame);
            held += Chasing();
        }
        p.inForce = float(held) / watchFrames;
        return p;
    }

    fuelrun::ChasingFuelManage* zone = nullptr;
    float closeBy_ = 0;
};

TEST_F(PolicePursuit, ReachAStandingCarWithinFifteenSeconds) {
    for (uint32_t seed : {1u, 2u, 3u})
        for (int place : {0, 1, 2}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", start place " + std::to_string(place));
            EnterChase(seed, place);
            Pursuit p = Measure(0, 15, 5);
            std::printf("standing seed %u place %d: chasing after %.1f s, in force %.0f%%\n", seed, place,
                        p.toChasing, p.inForce * 100);
            EXPECT_GE(p.toChasing, 0) << "the chasing rate never came into force";
            EXPECT_GE(p.inForce, 0.9f) << "the police did not stay with a standing car";
        }
}

// One speed per case, so the long drives run side by side.
class PolicePursuitOfAMovingCar : public PolicePursuit, public ::testing::WithParamInterface<int> {};

TEST_P(PolicePursuitOfAMovingCar, CatchWithinThirtySecondsAndHoldForHalfTheMinuteAfter) {
    SKIP_BALANCE_IN_THE_BROWSER();
    float kmh = static_cast<float>(GetParam());
    for (uint32_t seed : {1u, 2u, 3u}) {
        int place = int(seed) - 1;
        SCOPED_TRACE(std::to_string(int(kmh)) + " km/h, seed " + std::to_string(seed));
        EnterChase(seed, place);
        Pursuit p = Measure(kmh, 30, 60, 20);
        std::printf("%2.0f km/h seed %u place %d: caught after %.1f s, within 20 m %.0f%%\n", kmh, seed, place,
                    p.toChasing, p.inForce * 100);
        EXPECT_GE(p.toChasing, 0) << "the police never caught up";
        EXPECT_GE(p.inForce, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(RoundTheCity, PolicePursuitOfAMovingCar, ::testing::Values(40, 60, 80),
                         [](const auto& info) { return std::to_string(info.param) + "kmh"; });

}  // namespace
