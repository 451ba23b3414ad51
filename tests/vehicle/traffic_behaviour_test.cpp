// Traffic among itself and with the player: cars never overlap over a long run (they
// keep their gaps and take turns at junctions), and a car the player runs into is
// knocked loose, comes to rest and drives on.
#include <cmath>

#include "platform/traffic/traffic_spawner.h"
#include "scenes/drive_rig.h"
#include "vehicle_fixture.h"

using namespace engine;
using platform::TrafficCar;
using platform::TrafficSpawner;

namespace {

struct RunCase {
    uint32_t seed;
    int cars;
    bool playerDrives;  // weaving through the streets, or standing at the start
};

class TrafficRunTest : public ::testing::TestWithParam<RunCase> {};

// Four simulated minutes of a whole chase rig, with the player standing or weaving
// through the traffic: no two traffic cars overlap at any step.
TEST_P(TrafficRunTest, NoTwoCarsOverlapInALongRun) {
    const RunCase& c = GetParam();
    Log::SetEcho(false);
    platform::VehicleInput::Current().Clear();
    Engine e;
    backends::InstallBulletPhysics(e);
    fuelrun::DriveRigPlan plan;
    plan.trafficCars = c.cars;
    plan.trafficSeed = c.seed;
    fuelrun::DriveRig rig = fuelrun::BuildDriveRig(e, plan);
    ASSERT_NE(rig.traffic, nullptr);
    auto& in = platform::VehicleInput::Current();
    int crossed = 0;  // junctions crossed, so the run is known to have made the cars take turns
    std::vector<int> lanes(rig.traffic->maxCars, -1);
    for (int step = 0; step < 240 * 50; ++step) {
        if (c.playerDrives) {
            in.throttle = (step / 200) % 4 == 3 ? 0.0f : 0.7f;
            in.brake = (step / 200) % 4 == 3 ? 0.6f : 0.0f;
            in.steer = ((step / 150) % 3 - 1) * 0.35f;
        }
        e.Frame(0.02f);
        for (TrafficCar* car : rig.traffic->cars()) {
            if (car->lane >= 0 && car->lane != lanes[car->id] && rig.city.roads->lane(car->lane).connector) ++crossed;
            lanes[car->id] = car->lane;
        }
    }
    in.Clear();
    EXPECT_EQ(rig.traffic->overlapCount(), 0);
    EXPECT_GT(crossed, c.cars * 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrafficRunTest,
                         ::testing::Values(RunCase{3, 20, false}, RunCase{11, 20, true}, RunCase{29, 20, true},
                                           RunCase{5, 60, false}, RunCase{17, 60, true}),
                         [](const auto& info) {
                             const RunCase& c = info.param;
                             return "seed" + std::to_string(c.seed) + "_" + std::to_string(c.cars) + "cars_" +
                                    (c.playerDrives ? "driving" : "standing");
                         });

class TrafficCarTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        city = fuelrun::BuildCity(engine, {});
        lane = 0;
        while (city.roads->lane(lane).connector) ++lane;
        GameObject* o = engine.CreateObject("TrafficSpawner");
        o->transform().localPosition = city.roads->PointAt(lane, 30);
        spawner = o->AddComponent<TrafficSpawner>();
        spawner->maxCars = carCount;
        spawner->minSpawnDistance = 0;
        Seconds(0.1f);
        ASSERT_EQ(int(spawner->cars().size()), carCount);
    }
    // Stands a car still on the lane at s, out of the other's way.
    void Stand(TrafficCar& car, float s, float cruise = 0) {
        car.lane = lane;
        car.s = s;
        car.speed = 0;
        car.cruiseSpeed = cruise;
    }

    int carCount = 2;
    fuelrun::City city;
    int lane = 0;
    TrafficSpawner* spawner = nullptr;
};

TEST_F(TrafficCarTest, CountsEachPairThatComesToOverlapOnce) {
    TrafficCar& a = *spawner->cars()[0];
    TrafficCar& b = *spawner->cars()[1];
    Stand(a, 20);
    Stand(b, 21.5f);
    Seconds(1);
    EXPECT_EQ(spawner->overlapCount(), 1);  // still the same overlap, counted once
    Stand(b, 40);
    Seconds(0.2f);
    Stand(b, 22);
    Seconds(0.2f);
    EXPECT_EQ(spawner->overlapCount(), 2);
}

struct HitCase {
    const char* name;
    bool passThrough;  // the two are set to ignore each other, as the police are with traffic
};

class TrafficHitTest : public TrafficCarTest, public ::testing::WithParamInterface<HitCase> {
protected:
    TrafficHitTest() { carCount = 1; }
};

// The player drives into a standing traffic car from behind.
TEST_P(TrafficHitTest, ACarRunIntoIsPushedSpinsRestsAndDrivesOn) {
    TrafficCar& car = *spawner->cars()[0];
    Stand(car, 40);
    Seconds(0.1f);
    Vec3 dir;
    Vec3 behind = city.roads->PointAt(lane, 10, &dir);
    // A little off the car's middle, so the blow turns it.
    Vec3 right{dir.z, 0, -dir.x};
    platform::VehicleController* player = Spawn(behind + right * 0.7f, LookRotation(dir));
    ASSERT_NE(player, nullptr);
    if (GetParam().passThrough)
        Physics::IgnoreCollision(*car.bodyCollider, *player->gameObject().GetComponent<BoxCollider>());
    Vec3 stood = car.transform().position();
    float stoodYaw = car.transform().rotation().Yaw();
    bool knocked = false;
    auto& in = platform::VehicleInput::Current();
    in.throttle = 1;
    for (int i = 0; i < 250 && !knocked; ++i) {
        engine.Frame(0.02f);
        knocked = car.knocked;
    }
    Seconds(1);
    in.Clear();
    if (GetParam().passThrough) {
        EXPECT_FALSE(knocked);
        EXPECT_LT(Distance(car.transform().position(), stood), 0.1f);
        float passed = Dot(player->transform().position() - stood, dir);
        EXPECT_GT(passed, 3) << "the player should have driven through";
        return;
    }
    ASSERT_TRUE(knocked);
    Hold(2, 0, 1);  // brake, then back off
    Hold(2.5f, 0, 1);
    Vec3 lay = car.transform().position();
    float turned = std::abs(std::remainder(car.transform().rotation().Yaw() - stoodYaw, 360.0f));
    EXPECT_GT(Distance(lay, stood), 2) << "pushed";
    EXPECT_GT(turned, 5) << "spun";
    EXPECT_TRUE(car.knocked || car.speed == 0);
    // It lies still a while, then drives on along its lane.
    car.cruiseSpeed = 10;
    bool back = engine.RunUntil([&] { return !car.knocked; }, 15, 0.02f);
    ASSERT_TRUE(back) << "still loose at " << car.transform().position().x << ", " << car.transform().position().z;
    float s0 = car.s;
    int lane0 = car.lane;
    Seconds(3);
    EXPECT_TRUE(car.lane != lane0 || car.s > s0 + 5) << "drives on";
    EXPECT_FALSE(car.knocked);
}

INSTANTIATE_TEST_SUITE_P(Hits, TrafficHitTest,
                         ::testing::Values(HitCase{"RunInto", false}, HitCase{"PassedThrough", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
