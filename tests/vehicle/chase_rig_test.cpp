// A whole chase set-up at once: player, police, traffic and a pursuit zone on the car.
#include <cstdint>
#include <cstring>

#include "scenes/drive_rig.h"
#include "vehicle_fixture.h"

using namespace engine;

namespace {

// Runs the whole drive rig on Bullet, each run in an engine of its own, and judges it by what the
// bodies do. One test hashes the final poses of a scripted drive and compares two runs, one hangs
// a trigger box on the player and reads this component's count and last tag, and one waits for the
// police to come near. The pedals in VehicleInput::Current() outlive an engine, so they are
// cleared before each rig is built.
struct ZoneLog : Component {
    int entered = 0;
    std::string lastTag;
    void OnTriggerEnter(Collider& other) override {
        ++entered;
        lastTag = other.gameObject().tag();
    }
};

// Hash of every body's pose after a scripted drive.
uint64_t RunChase(int steps) {
    Engine e;
    backends::InstallBulletPhysics(e);
    platform::VehicleInput::Current().Clear();
    fuelrun::DriveRig rig = fuelrun::BuildDriveRig(e, {});
    auto& in = platform::VehicleInput::Current();
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < steps; ++i) {
        // Out of every 300 steps the first 200 are full throttle and the last 100 half brake,
        // while the steering changes side every 150; 600 steps are 12 s and hold both patterns
        // twice.
        in.throttle = (i / 100) % 3 == 2 ? 0.0f : 1.0f;
        in.steer = (i / 150) % 2 ? 0.4f : -0.2f;
        in.brake = (i / 100) % 3 == 2 ? 0.5f : 0.0f;
        e.Frame(0.02f);
    }
    in.Clear();
    std::vector<Rigidbody*> bodies;
    // The hash depends on the order of the bodies, so the engine must also list its objects in the
    // same order in both runs.
    for (auto& o : e.objects())
        if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) bodies.push_back(rb);
    for (auto* rb : bodies) {
        Vec3 p = rb->transform().position();
        Quat q = rb->transform().rotation();
        float v[7] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
        unsigned char bytes[sizeof v];
        // The raw bits are hashed, so a pose that differs only in a float's last bit already fails
        // the test.
        std::memcpy(bytes, v, sizeof v);
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    }
    return h;
}

TEST(ChaseRig, SameInputsGiveTheSameWorld) { EXPECT_EQ(RunChase(600), RunChase(600)); }

TEST(ChaseRig, PursuitZoneOnThePlayerCarSeesThePoliceArrive) {
    Log::SetEcho(false);
    Engine e;
    backends::InstallBulletPhysics(e);
    platform::VehicleInput::Current().Clear();
    fuelrun::DriveRigPlan plan;
    plan.trafficCars = 0;
    fuelrun::DriveRig rig = fuelrun::BuildDriveRig(e, plan);
    ASSERT_NE(rig.police, nullptr);
    GameObject* zone = e.CreateObject("ChasingFuelManage");
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {12, 3, 16};
    auto* log = zone->AddComponent<ZoneLog>();
    zone->SetParent(&rig.player->gameObject());
    zone->transform().localPosition = {};
    e.RunFrames(100, 0.02f);
    EXPECT_EQ(log->entered, 0);  // its own car is not "inside"
    ASSERT_TRUE(e.RunUntil([&] { return log->entered > 0; }, 60, 0.02f));
    EXPECT_EQ(log->lastTag, "Police");
}

}  // namespace

namespace {

// As a chase sets it up: the police drive through the traffic they are told to ignore.
TEST(ChaseRig, PoliceReachesTheStandingPlayerThroughTraffic) {
    Log::SetEcho(false);
    Engine e;
    backends::InstallBulletPhysics(e);
    platform::VehicleInput::Current().Clear();
    fuelrun::DriveRigPlan plan;
    plan.policeOffset = {-200, 0, 150};
    fuelrun::DriveRig rig = fuelrun::BuildDriveRig(e, plan);
    rig.policeFollow->SetActive(false);
    e.RunFrames(20, 0.02f);
    auto* policeBody = rig.police->gameObject().GetComponentInChildren<BoxCollider>();
    for (platform::TrafficCar* car : rig.traffic->cars()) {
        if (!car->gameObject().activeInHierarchy()) continue;
        Physics::IgnoreCollision(*car->bodyCollider, *policeBody);
        for (auto* w : car->wheels)
            for (auto* pw : rig.police->wheels) Physics::IgnoreCollision(*w, *pw);
    }
    rig.policeFollow->SetActive(true);
    EXPECT_TRUE(e.RunUntil([&] {
        return Distance(rig.police->transform().position(), rig.player->transform().position()) < 12;
    }, 60, 0.02f));
}

}  // namespace
