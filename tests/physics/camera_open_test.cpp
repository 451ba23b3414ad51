// A camera placed round a hemmed-in car always ends in the open: walls right behind,
// a low roof over the car, the arm swept from inside a wall, a car pressed into one.
#include <gtest/gtest.h>

#include "backends/bullet/bullet_physics.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "platform/vehicle/camera_clearance.h"

using engine::Vec3;

namespace {

struct Solid {
    Vec3 centre, size;
};

struct Hemmed {
    const char* name;
    std::vector<Solid> solids;
    Vec3 anchor, wanted;
};

class CameraOpenTest : public ::testing::TestWithParam<Hemmed> {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        backends::InstallBulletPhysics(engine);
        Add({{0, -0.5f, 0}, {200, 1, 200}});  // the ground
        for (const Solid& s : GetParam().solids) Add(s);
        engine.Frame(0.02f);
    }
    void Add(const Solid& s) {
        engine::GameObject* o = engine.CreateObject("wall");
        o->transform().localPosition = s.centre;
        o->AddComponent<engine::BoxCollider>()->size = s.size;
    }
    engine::Engine engine;
};

TEST_P(CameraOpenTest, PulledInOrWalkedOutTheCameraIsNeverInsideAnything) {
    const Hemmed& c = GetParam();
    for (Vec3 at : {platform::PullIn(c.anchor, c.wanted), platform::IntoTheOpen(c.anchor, c.wanted)}) {
        EXPECT_FALSE(engine::Physics::CheckSphere(at, 0.1f, ~0, true))
            << c.name << ": at " << at.x << "," << at.y << "," << at.z;
        EXPECT_LT(at.y, c.anchor.y + 45) << c.name << ": it stays over the city";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, CameraOpenTest,
    ::testing::Values(
        Hemmed{"OpenStreet", {}, {0, 1, 0}, {0, 2.2f, -6.5f}},
        Hemmed{"WallRightBehind", {{{0, 5, -1.6f}, {20, 10, 1}}}, {0, 1, 0}, {0, 2.2f, -6.5f}},
        Hemmed{"ThickBlockAhead", {{{0, 5, 8}, {20, 10, 10}}}, {0, 1, 0}, {0, 1.6f, 9}},
        Hemmed{"LowRoofOverTheCar", {{{0, 3.5f, 0}, {20, 2, 20}}}, {0, 1, 0}, {0, 12, -4}},
        Hemmed{"AnchorTouchingAWall", {{{0.3f, 5, 3}, {20, 10, 4}}}, {0, 1, 0.9f}, {0, 1.6f, 9}},
        Hemmed{"AnchorInsideAWall", {{{0, 3, 0}, {4, 6, 4}}}, {0, 1, 0}, {0, 1.6f, 9}},
        Hemmed{"WantedBelowTheRoad", {}, {0, 1, 0}, {0, -2, -6}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
