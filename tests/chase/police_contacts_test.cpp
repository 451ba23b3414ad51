// The police car drives through traffic: the police registration at one second, the
// exclusion at two, and which traffic cars it covers.
#include <gtest/gtest.h>

#include "backends/bullet/bullet_physics.h"
#include "chase/chasing_police_col_reg.h"
#include "chase/police_collide_manager.h"
#include "drive/play_scene_manager.h"
#include "drive/traffic_car_collider_reg.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "world_chase_session.h"

namespace {

// Checks when the physics starts to ignore contacts between the police car and traffic, using bare
// box-and-wheel cars in an engine of its own. StartChase puts the collision manager and the police
// car under the chase group, TrafficCar adds cars that register themselves, and the tests then
// step time and ask the physics about collider pairs. StartChase has to come before Excluded and
// manager(), which dereference what it creates. The structs hold raw pointers to objects the
// engine owns. The last test repeats the check in the real chase scene.
struct CarColliders {
    engine::GameObject* root = nullptr;
    engine::BoxCollider* body = nullptr;
    std::vector<engine::WheelCollider*> wheels;
};

class PoliceContacts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        backends::InstallBulletPhysics(engine);
        // The set-up manager only tells whether a chase is running; it never starts here.
        engine::GameObject* setupObject = engine.CreateObject("PlaySceneManager");
        setupObject->SetActive(false);
        setup = setupObject->AddComponent<fuelrun::PlaySceneManager>();
        chaseGroup = engine.CreateObject("ChasingModeGroup");
        // This group's active state is what marks a running chase; one test switches it off to
        // drive outside a chase.
        setup->ChasingModeGroup = chaseGroup;
    }
    CarColliders Car(const std::string& name, engine::Vec3 at, engine::GameObject* parent) {
        CarColliders c;
        c.root = engine.CreateObject(name, parent);
        c.root->transform().SetPosition(at);
        // Kinematic, because there is no ground here and gravity would pull a dynamic body down.
        c.root->AddComponent<engine::Rigidbody>()->isKinematic = true;
        c.body = c.root->AddComponent<engine::BoxCollider>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* w = engine.CreateObject(name + "_wheel" + std::to_string(i), c.root);
            // Wheel 0 lands at x -0.8, z 1.3 (front left), 1 front right, 2 rear left and 3 rear
            // right.
            w->transform().localPosition = {i % 2 ? 0.8f : -0.8f, 0.3f, i < 2 ? 1.3f : -1.3f};
            c.wheels.push_back(w->AddComponent<engine::WheelCollider>());
        }
        return c;
    }
    CarColliders TrafficCar(const std::string& name, engine::Vec3 at) {
        // No parent, so switching the chase group off leaves the traffic car itself active.
        CarColliders c = Car(name, at, nullptr);
        auto* reg = c.root->AddComponent<fuelrun::TrafficCarColliderReg>();
        // Filled in after AddComponent, so the component must not need these fields until frames
        // run.
        reg->carCollider = c.body;
        reg->wheelCols = c.wheels;
        return c;
    }
    void StartChase() {
        engine.CreateObject("PoliceCollideManager", chaseGroup)->AddComponent<fuelrun::PoliceCollideManager>();
        // Created inside the chase group, unlike the traffic. Its registration is handed the
        // wheels alone; the tests expect the body box to be found as well.
        police = Car("Police", {0, 0, -20}, chaseGroup);
        police.root->AddComponent<fuelrun::ChasingPoliceColReg>()->pwcs = police.wheels;
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.9 s is 45 frames even if the float
    // product falls just under 45.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 50 + 0.5f), 0.02f); }
    // True if the two bodies ignore each other and so do all wheel pairs, 16 for two four-wheeled
    // cars. Pairs of a body with a wheel are not looked at.
    bool Excluded(const CarColliders& traffic) {
        if (!engine::Physics::GetIgnoreCollision(*traffic.body, *police.body)) return false;
        for (auto* w : traffic.wheels)
            for (auto* p : police.wheels)
                if (!engine::Physics::GetIgnoreCollision(*w, *p)) return false;
        return true;
    }
    fuelrun::PoliceCollideManager& manager() { return *fuelrun::PoliceCollideManager::Instance(); }

    engine::Engine engine;
    fuelrun::PlaySceneManager* setup = nullptr;
    engine::GameObject* chaseGroup = nullptr;
    CarColliders police;
};

TEST_F(PoliceContacts, ThePoliceRegisterAtOneSecondAndTrafficIsExcludedAtTwo) {
    StartChase();
    CarColliders early = TrafficCar("Early", {10, 0, 0});
    Seconds(0.9f);
    EXPECT_EQ(manager().policeCol, nullptr);
    // At 1.1 s the police are known to the manager, yet nothing is excluded until the two-second
    // mark; the next wait ends at 2.1 s.
    Seconds(0.2f);
    EXPECT_EQ(manager().policeCol, police.body);
    EXPECT_EQ(manager().pCarWheelCols, police.wheels);
    EXPECT_FALSE(Excluded(early));
    EXPECT_FALSE(manager().applied());
    Seconds(1.0f);
    EXPECT_TRUE(manager().applied());
    EXPECT_TRUE(Excluded(early));
    EXPECT_EQ(manager().trafficCarsCol.size(), 1u);
    EXPECT_EQ(manager().trafficCarsWheelCol.size(), 4u);
}

TEST_F(PoliceContacts, ATrafficCarArrivingAfterTwoSecondsStillCollidesWithThePolice) {
    StartChase();
    Seconds(3);
    CarColliders late = TrafficCar("Late", {10, 0, 10});
    Seconds(1);
    EXPECT_EQ(manager().trafficCarsCol.size(), 1u) << "it registers, but too late";
    // Exclusion is applied once, to the cars listed at that time, so joining the list later
    // changes nothing.
    EXPECT_FALSE(Excluded(late));
}

TEST_F(PoliceContacts, OutsideAChaseTrafficCarsRegisterNothing) {
    StartChase();
    chaseGroup->SetActive(false);  // free or traffic driving
    TrafficCar("Free", {10, 0, 0});
    Seconds(1);
    EXPECT_TRUE(manager().trafficCarsCol.empty());
    EXPECT_TRUE(manager().trafficCarsWheelCol.empty());
}

TEST_F(PoliceContacts, ATrafficCarTakenAwayLeavesTheLists) {
    StartChase();
    CarColliders gone = TrafficCar("Gone", {10, 0, 0});
    CarColliders stays = TrafficCar("Stays", {-10, 0, 0});
    Seconds(0.5f);
    // Goes at 0.5 s, ahead of the exclusion at 2 s, which must then work without this car's
    // colliders.
    engine.Destroy(gone.root);
    Seconds(2);
    EXPECT_EQ(manager().trafficCarsCol, (std::vector<engine::Collider*>{stays.body}));
    EXPECT_EQ(manager().trafficCarsWheelCol.size(), 4u);
    EXPECT_TRUE(Excluded(stays));
}

// With several police cars every one drives through the traffic, one that joins the
// chase later too (it used to be only the last to register).
TEST_F(PoliceContacts, EveryPoliceCarDrivesThroughTrafficOneJoiningLaterToo) {
    StartChase();
    CarColliders second = Car("Police2", {5, 0, -25}, chaseGroup);
    second.root->AddComponent<fuelrun::ChasingPoliceColReg>()->pwcs = second.wheels;
    CarColliders traffic = TrafficCar("Traffic", {10, 0, 0});
    Seconds(2.5f);
    EXPECT_TRUE(Excluded(traffic)) << "the first police car";
    CarColliders first = police;
    police = second;
    EXPECT_TRUE(Excluded(traffic)) << "the second, registered in the same second";
    CarColliders late = Car("Police3", {-5, 0, -25}, chaseGroup);
    late.root->AddComponent<fuelrun::ChasingPoliceColReg>()->pwcs = late.wheels;
    Seconds(1.5f);
    police = late;
    EXPECT_TRUE(Excluded(traffic)) << "one called in after the exclusion";
    EXPECT_EQ(manager().policeCars().size(), 3u);
    police = first;
}

class ChaseTraffic : public play_testing::PlayTest {};

TEST_F(ChaseTraffic, InAChaseThePoliceCarDrivesThroughTheTrafficAroundThePlayer) {
    EnterMode(play_testing::kChaseDrive);
    Seconds(2.5f);
    auto& m = *fuelrun::PoliceCollideManager::Instance();
    // An empty list would let the loop at the end pass without checking anything.
    ASSERT_FALSE(m.trafficCarsCol.empty());
    EXPECT_EQ(m.trafficCarsWheelCol.size(), 4 * m.trafficCarsCol.size());
    ASSERT_NE(m.policeCol, nullptr);
    EXPECT_EQ(m.policeCol->gameObject().name(), "PoliceCar");
    for (auto* c : m.trafficCarsCol) EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*c, *m.policeCol));
}

}  // namespace
