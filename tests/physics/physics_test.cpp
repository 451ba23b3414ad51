// Rigidbodies, colliders, triggers and ignore pairs on the real Bullet world.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/bullet/bullet_physics.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"

using namespace engine;

namespace {

// Keeps the events in order with the other collider's tag. The tests compare the whole list, so a
// repeated, missing or swapped event fails them.
struct TriggerLog : Component {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.gameObject().tag()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject().tag()); }
};

// Each test builds a small scene from Ground, Box and Zone and lets Seconds run it. Only Box adds
// a Rigidbody; Ground and Zone are bare colliders, which matters for what triggers report.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        world = &backends::InstallBulletPhysics(engine);
    }
    GameObject* Ground() {
        GameObject* g = engine.CreateObject("ground");
        // The slab is 1 high and centred at -0.5, so its top is at y = 0 and a unit box resting on
        // it has its centre at 0.5.
        g->transform().localPosition = {0, -0.5f, 0};
        g->AddComponent<BoxCollider>()->size = {200, 1, 200};
        return g;
    }
    GameObject* Box(Vec3 at, std::string tag = "Untagged", bool kinematic = false) {
        GameObject* o = engine.CreateObject("box");
        o->SetTag(std::move(tag));
        o->transform().localPosition = at;
        auto* rb = o->AddComponent<Rigidbody>();
        rb->mass = 10;
        // A kinematic box does not fall or get pushed; the tests move it through its transform.
        rb->isKinematic = kinematic;
        o->AddComponent<BoxCollider>();
        return o;
    }
    GameObject* Zone(Vec3 at, Vec3 size) {
        GameObject* z = engine.CreateObject("zone");
        z->transform().localPosition = at;
        auto* c = z->AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = true;
        return z;
    }
    // Runs 50 frames of 0.02 for each second. Adding 0.5 before the cast rounds to the nearest
    // count, so a product that lands just under a whole number does not lose a frame.
    void Seconds(float s) { engine.RunFrames(int(s * 50 + 0.5f), 0.02f); }

    Engine engine;
    PhysicsWorld* world = nullptr;
};

TEST_F(PhysicsTest, FallingBoxLandsOnTheGroundAndComesToRest) {
    Ground();
    GameObject* box = Box({0, 5, 0});
    Seconds(3);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(box->GetComponent<Rigidbody>()->velocity().Length(), 0.05f);
}

TEST_F(PhysicsTest, NoStepsWhileTimeStandsStill) {
    GameObject* box = Box({0, 5, 0});
    // The frames still run, but no game time passes, so the box must hang exactly where it was
    // placed.
    engine.clock().timeScale = 0;
    Seconds(1);
    EXPECT_FLOAT_EQ(box->transform().position().y, 5);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBody) {
    Ground();
    GameObject* box = Box({0, 0.5f, 0});
    Seconds(0.5f);
    // The body has to take over the new place; if it kept its old one, the simulation would bring
    // the box back to x = 0. The target is still above the slab, which reaches to x = 100.
    box->transform().SetPosition({20, 0.5f, 0});
    Seconds(0.5f);
    EXPECT_NEAR(box->transform().position().x, 20, 0.01f);
}

TEST_F(PhysicsTest, SleepingBodyStaysPutUntilWoken) {
    GameObject* box = Box({0, 5, 0});
    auto* rb = box->GetComponent<Rigidbody>();
    // There is no ground in this scene, so only sleep keeps the box at y = 5.
    rb->Sleep();
    Seconds(0.5f);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_FLOAT_EQ(box->transform().position().y, 5);
    rb->WakeUp();
    Seconds(0.5f);
    EXPECT_LT(box->transform().position().y, 4.5f);
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderAndSkipsTriggers) {
    Ground();
    // The zone spans y = 1 to 3, so a ray going down from 10 meets it after 7, before the ground
    // at 10.
    Zone({0, 2, 0}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(world->Raycast({0, 10, 0}, {0, -1, 0}, 20, &hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "ground");
    EXPECT_NEAR(hit.distance, 10, 0.01f);
    // The mask ~0 has all layer bits set, and the final true lets triggers count, which makes the
    // zone the nearest hit.
    ASSERT_TRUE(world->Raycast({0, 10, 0}, {0, -1, 0}, 20, &hit, ~0, true));
    EXPECT_EQ(hit.collider->gameObject().name(), "zone");
    EXPECT_FALSE(world->Raycast({0, 10, 0}, {0, 1, 0}, 20));
}

TEST_F(PhysicsTest, TriggerReportsEnterAndLeaveToBothSides) {
    // The zone reaches 2 to each side and the box 0.5, so they overlap while the car's centre is
    // between -2.5 and 2.5.
    GameObject* zone = Zone({0, 0, 0}, {4, 4, 4});
    auto* zoneLog = zone->AddComponent<TriggerLog>();
    GameObject* car = Box({-10, 0, 0}, "Player", true);
    auto* carLog = car->AddComponent<TriggerLog>();
    // Moves from -10 to 10 in steps of 0.5 with one physics step after each. The overlap lasts for
    // several steps, yet enter and exit must each be reported once.
    for (int i = 0; i <= 40; ++i) {
        car->transform().localPosition = {-10 + i * 0.5f, 0, 0};
        Seconds(0.02f);
    }
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Player", "exit Player"}));
    // The zone never gets a tag, so the car's side sees the default one.
    EXPECT_EQ(carLog->events, (std::vector<std::string>{"enter Untagged", "exit Untagged"}));
}

TEST_F(PhysicsTest, ColliderOnAChildObjectBelongsToTheBodyAndCarriesItsOwnTag) {
    GameObject* zone = Zone({0, 0, 0}, {4, 4, 4});
    auto* log = zone->AddComponent<TriggerLog>();
    GameObject* car = engine.CreateObject("car");
    car->transform().localPosition = {10, 0, 0};
    // The body sits on the parent, while the collider and the tag sit on the child. The zone must
    // report the tag of the child that touched it.
    car->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* body = engine.CreateObject("body", car);
    body->SetTag("CarBody");
    body->AddComponent<BoxCollider>();
    // Lets the car enter the world outside the zone first, so that the later move of the parent
    // alone has to carry the child's collider in.
    Seconds(0.1f);
    car->transform().localPosition = {0, 0, 0};
    Seconds(0.1f);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter CarBody"}));
}

TEST_F(PhysicsTest, TriggerCarriedByABodyIgnoresThatBodyButSeesOthers) {
    GameObject* car = Box({0, 0, 0}, "Player", true);
    GameObject* zone = Zone({0, 0, 0}, {6, 2, 6});
    // Attached before the first step, so the zone belongs to the car's body from the start
    // although the two overlap completely.
    zone->SetParent(car);
    auto* log = zone->AddComponent<TriggerLog>();
    Seconds(0.2f);
    EXPECT_TRUE(log->events.empty());
    // At x = 2 the box is inside the zone, which reaches to 3, but clear of the car, which ends at
    // 0.5.
    GameObject* police = Box({2, 0, 0}, "Police", true);
    Seconds(0.1f);
    police->SetActive(false);  // switching off leaves silently
    Seconds(0.1f);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Police"}));
}

TEST_F(PhysicsTest, StaticCollidersNeverTriggerAZone) {
    Ground();
    // The zone spans y = -2 to 2 and the ground's top is at 0, so they do overlap; neither has a
    // Rigidbody, so nothing is reported.
    GameObject* zone = Zone({0, 0, 0}, {4, 4, 4});
    auto* log = zone->AddComponent<TriggerLog>();
    Seconds(0.2f);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(PhysicsTest, IgnoredPairPassesThroughUntilEitherLeaves) {
    GameObject* ground = Ground();
    (void)ground;
    GameObject* low = Box({0, 0.5f, 0});
    GameObject* high = Box({0, 3, 0});
    auto* a = low->GetComponent<BoxCollider>();
    auto* b = high->GetComponent<BoxCollider>();
    world->IgnoreCollision(*a, *b);
    // Asked with the two swapped, as the pair has no order.
    EXPECT_TRUE(world->GetIgnoreCollision(*b, *a));
    Seconds(2);
    EXPECT_NEAR(high->transform().position().y, 0.5f, 0.1f);  // fell through into the lower box
    // Switching one of the two off ends the ignoring. The box is moved while it is off, so it
    // comes back above the other one and not inside it.
    high->SetActive(false);
    high->transform().localPosition = {0, 3, 0};
    high->SetActive(true);
    EXPECT_FALSE(world->GetIgnoreCollision(*a, *b));
    Seconds(2);
    // The lower box has its top at y = 1, and half a box more gives 1.5.
    EXPECT_NEAR(high->transform().position().y, 1.5f, 0.1f);  // now lands on top
}

TEST_F(PhysicsTest, SwitchedOffLayerPairDoesNotTouch) {
    Ground()->SetLayer(3);
    GameObject* box = Box({0, 2, 0});
    box->SetLayer(5);
    world->SetLayerCollision(3, 5, false);
    Seconds(1.5f);
    // The slab ends at y = -1, so a centre below that means the box went through it and did not
    // just sink in.
    EXPECT_LT(box->transform().position().y, -1);
}

// Moves its object at a steady speed and turn, as the traffic moves its cars.
struct Driver : Component {
    Vec3 velocity;
    float turnDegreesPerSecond = 0;
    void FixedUpdate() override {
        // The factor 0.02 is the length of one fixed step, so velocity is per second only as long
        // as the test runs frames of that length.
        transform().localPosition += velocity * 0.02f;
        // Normalized at each step, because rounding in repeated quaternion products would slowly
        // change the length of the rotation.
        transform().localRotation = (Quat::AxisAngle(Vec3::Up(), turnDegreesPerSecond * 0.02f) * transform().localRotation).Normalized();
    }
};

// A kinematic body far from every moving body is left out of Bullet's step; what the
// game sees of it must not change: the velocity of its move, near or far, when it
// comes near, and rays that meet it where it is.
TEST_F(PhysicsTest, AKinematicBodyFarFromEverythingStillMovesAsSeen) {
    Ground();
    // The one body here that is not kinematic, and so the one the cars are near to or far from.
    GameObject* resting = Box({0, 0.5f, 0});
    struct Case {
        const char* name;
        Vec3 start;
    };
    // In 120 steps of 0.02 at speed 8 a car covers 19.2: the far one ends at -40.8, the near one
    // passes the box and ends at 11.2, and the last one ends at -10.8. Keeping z at 3 leaves a gap
    // to the box at z = 0 even while the car turns.
    for (const Case& c : {Case{"far", {-60, 0.5f, 3}}, Case{"near", {-8, 0.5f, 3}}, Case{"coming near", {-30, 0.5f, 3}}}) {
        SCOPED_TRACE(c.name);
        GameObject* car = Box(c.start, "car", true);
        auto* driver = car->AddComponent<Driver>();
        driver->velocity = {8, 0, 0};
        driver->turnDegreesPerSecond = 30;
        auto* rb = car->GetComponent<Rigidbody>();
        for (int step = 0; step < 120; ++step) {  // the coming car comes within 20 m of the box
            engine.RunFrames(1, 0.02f);
            if (step < 2) continue;  // its first move is a placement
            EXPECT_NEAR(rb->velocity().x, 8, 0.01f) << "step " << step;
            EXPECT_NEAR(rb->velocity().z, 0, 0.01f) << "step " << step;
            EXPECT_NEAR(rb->angularVelocity().y, 30 * kDegToRad, 0.01f) << "step " << step;
        }
        Vec3 at = car->transform().position();
        RaycastHit hit;
        // If the body had been left behind, this ray would go past the car's place and find the
        // untagged ground.
        ASSERT_TRUE(world->Raycast(at + Vec3{0, 10, 0}, {0, -1, 0}, 20, &hit));
        EXPECT_EQ(hit.collider->gameObject().tag(), "car");
        engine.Destroy(car);
        // Gives the destroyed car a frame to leave before the next case adds its own.
        engine.RunFrames(1, 0.02f);
    }
    // The cars passed without touching the box, so leaving them out of steps and bringing them
    // back must not have pushed it.
    EXPECT_NEAR(resting->transform().position().x, 0, 0.01f);
}

TEST_F(PhysicsTest, SameScenePlaysOutTheSameTwice) {
    // Builds its own engine and world on each call, so the second run can inherit nothing from the
    // first.
    auto run = [] {
        Engine e;
        backends::InstallBulletPhysics(e);
        GameObject* g = e.CreateObject("ground");
        g->transform().localPosition = {0, -0.5f, 0};
        g->AddComponent<BoxCollider>()->size = {50, 1, 50};
        std::vector<GameObject*> boxes;
        for (int i = 0; i < 12; ++i) {
            GameObject* o = e.CreateObject("b");
            // The small offsets and growing tilts make the boxes tumble into one another, which
            // gives the solver many contacts whose order could matter. Box 4, for example, starts
            // at x = 0.3, y = 5.4, z = 0.
            o->transform().localPosition = {0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)};
            o->transform().localRotation = Quat::Euler(7.0f * i, 13.0f * i, 0);
            o->AddComponent<Rigidbody>()->mass = 1 + i;
            o->AddComponent<BoxCollider>();
            boxes.push_back(o);
        }
        e.RunFrames(200, 0.02f);
        std::vector<float> pose;
        for (auto* b : boxes) {
            Vec3 p = b->transform().position();
            Quat q = b->transform().rotation();
            pose.insert(pose.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        return pose;
    };
    // Compares the floats without a tolerance: the runs must agree exactly, not just closely.
    EXPECT_EQ(run(), run());
}

}  // namespace

namespace {
TEST_F(PhysicsTest, ZoneHungOnABodyLaterStopsSeeingThatBody) {
    GameObject* car = Box({30, 0, 0}, "Player", true);
    GameObject* zone = Zone({0, 0, 0}, {6, 2, 6});
    auto* log = zone->AddComponent<TriggerLog>();
    Seconds(0.1f);  // the zone is in the world on its own
    // The collider is already in the world by itself and now has to become part of the car's body,
    // unlike in the test where the zone is attached before the first step.
    zone->SetParent(car);
    // Centres the zone on the car at x = 30, so the two overlap completely and an event about the
    // car would show up if the zone still counted as separate.
    zone->transform().localPosition = {};
    Seconds(0.2f);
    EXPECT_TRUE(log->events.empty());
    // The zone now reaches from x = 27 to 33, so a box at 32 can only be seen if the zone really
    // moved with the car.
    Box({32, 0, 0}, "Police", true);
    Seconds(0.1f);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Police"}));
}
}  // namespace
