// The minimap: its camera over the target, the car arrows turned by heading only,
// and icons kept inside the square; then the minimap of a real drive.
#include <gtest/gtest.h>

#include "drive/map_car_icon.h"
#include "drive/minimap_cam.h"
#include "drive/mm_icon.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "world_chase_session.h"

namespace {

void ExpectNear(engine::Vec3 got, engine::Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

class Minimap : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { platform::SetPlayerVehicle(nullptr); }
    engine::GameObject* At(const char* name, engine::Vec3 p, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine.CreateObject(name, parent);
        o->transform().SetPosition(p);
        return o;
    }
    void Step() { engine.Frame(0.02f); }
    engine::Engine engine;
};

TEST_F(Minimap, IconsStayInsideTheSquareOnItsBorderOrCorner) {
    engine::GameObject* cam = At("MinimapCam", {0, 200, 0});
    struct Case {
        engine::Vec3 parent, icon;
    };
    const Case cases[] = {
        {{250, 3, 40}, {100, 30, 40}},     {{-300, 3, -500}, {-100, 30, -100}},
        {{50, 3, -60}, {50, 30, -60}},     {{100, 3, 100}, {100, 30, 100}},
        {{0, 3, 101}, {0, 30, 100}},
    };
    for (const Case& c : cases) {
        engine::GameObject* parent = At("Thing", c.parent);
        engine::GameObject* iconObject = At("Icon", {c.parent.x, 30, c.parent.z}, parent);
        auto* icon = iconObject->AddComponent<fuelrun::MMIcon>();
        icon->MinimapCam = cam;
        icon->MinimapSize = 100;
        Step();
        ExpectNear(iconObject->transform().position(), c.icon);
        // The parent moves back inside: the icon follows it again, keeping its height.
        parent->transform().SetPosition({10, 3, -20});
        Step();
        ExpectNear(iconObject->transform().position(), {10, 30, -20});
    }
}

TEST_F(Minimap, TheCameraStandsOverItsTargetAtItsHeight) {
    auto* cam = At("MinimapCam", {500, 500, 500})->AddComponent<fuelrun::MinimapCam>();
    cam->target = At("Target", {10, 5, 20});
    cam->offset = {0, 200, 0};
    Step();
    ExpectNear(cam->transform().position(), {10, 44, 20});
    ExpectNear(cam->desiredPosition, {10, 200, 20});
}

TEST_F(Minimap, CarArrowsTurnWithTheHeadingOnlyAndThePoliceArrowStaysInTheSquare) {
    engine::GameObject* carObject = At("Car", {30, 4, -12});
    carObject->SetActive(false);  // a bare pose; nothing drives it
    carObject->transform().SetRotation(engine::Quat::Euler(-20, 70, 0));  // nose up on a ramp
    platform::SetPlayerVehicle(carObject->AddComponent<platform::VehicleController>());
    auto* player = At("PlayerIcon", {})->AddComponent<fuelrun::MapPlayerIcon>();
    player->offsetY = 60;

    engine::GameObject* police = At("Police", {400, 2, 10});
    police->transform().SetRotation(engine::Quat::Euler(15, -120, 0));
    auto* policeIcon = At("PoliceIcon", {})->AddComponent<fuelrun::MapPoliceIcon>();
    policeIcon->target = police;
    policeIcon->offsetY = 60;
    policeIcon->MinimapCam = At("MinimapCam", {0, 150, 0});
    policeIcon->MinimapSize = 90;
    Step();

    for (auto [icon, yaw] : {std::pair{&player->transform(), 70.0f}, std::pair{&policeIcon->transform(), -120.0f}}) {
        engine::Quat q = icon->rotation();
        EXPECT_NEAR(q.x, 0, 1e-5f);
        EXPECT_NEAR(q.z, 0, 1e-5f);
        EXPECT_NEAR(q.Yaw(), yaw, 1e-2f);
    }
    ExpectNear(player->transform().position(), {30, 60, -12});
    ExpectNear(policeIcon->transform().position(), {90, 60, 10});
}

class MinimapInGame : public play_testing::PlayTest {};

TEST_F(MinimapInGame, TheMinimapFollowsThePlayerAndThePoliceIconShowsOnlyInAChase) {
    struct Case {
        int mode;
        bool policeIcon;
    };
    const Case cases[] = {{play_testing::kFreeDrive, false}, {play_testing::kChaseDrive, true}};
    for (const Case& c : cases) {
        EnterMode(c.mode);
        Seconds(1);
        auto* map = Widget<engine::Image>("Minimap");
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->sprite, "rt:minimap");
        EXPECT_TRUE(map->visible());
        EXPECT_EQ(Widget<engine::Camera>("MinimapCamera")->targetTexture, "minimap");
        engine::Vec3 carAt = car().transform().position();
        engine::Vec3 icon = engine().FindAny("MapPlayerIcon")->transform().position();
        EXPECT_NEAR(icon.x, carAt.x, 0.5f);
        EXPECT_NEAR(icon.z, carAt.z, 0.5f);
        engine::Vec3 cam = engine().FindAny("MinimapCamera")->transform().position();
        EXPECT_NEAR(cam.x, icon.x, 0.5f);
        EXPECT_NEAR(cam.z, icon.z, 0.5f);
        EXPECT_EQ(Active("MapPoliceIcon"), c.policeIcon);
    }
}

}  // namespace
