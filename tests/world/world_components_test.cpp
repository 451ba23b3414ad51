// The small world components: the viewpoint camera's glide, the mirror mount, the
// gear buttons, the object that faces the camera, the colour fade and the one-press
// button.
#include <gtest/gtest.h>

#include "drive/back_mirror_cam_set.h"
#include "drive/color_fade_cont.h"
#include "drive/disable_when_click.h"
#include "drive/gear_button_set_active.h"
#include "drive/look_to_cam.h"
#include "drive/s_camera_change.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "platform/vehicle/driving_camera.h"
#include "platform/vehicle_settings.h"

namespace {

// Tries small components one at a time in a bare engine, setting their public fields by hand and
// then running a frame or calling the method under test. Components that act when they are
// switched on are added to an inactive object, filled in and then activated, so that their fields
// are ready in time. The log memory and the vehicle settings are shared between tests, so the
// fixture clears the first before each test and resets the second after it.
class WorldComponents : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::ClearMemory();
    }
    void TearDown() override { platform::VehicleSettings::Get() = {}; }
    // Sets the local pose; the object is created without a parent, so this is its world pose too.
    engine::GameObject* Point(const char* name, engine::Vec3 at, engine::Quat rot = {}) {
        engine::GameObject* o = engine.CreateObject(name);
        o->transform().localPosition = at;
        o->transform().localRotation = rot;
        return o;
    }
    engine::Engine engine;
};

// The share of the way covered in a frame is speed times dt, limited to 1. Speed 5 over 0.1 s
// covers half of the 10 units and ends at 5; speed 40 would give 4, is limited to 1 and stops at
// 10.
TEST_F(WorldComponents, TheViewpointCameraGlidesAtItsRateAndNeverOvershoots) {
    struct Case {
        float speed, dt;
        float expectedZ;  // from 0 towards a viewpoint at z = 10
    };
    const Case cases[] = {{0, 0.1f, 0}, {5, 0.1f, 5}, {10, 0.1f, 10}, {40, 0.1f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        auto* cam = Point("Cam", {})->AddComponent<fuelrun::SCameraChange>();
        cam->views = {Point("View", {0, 0, 10}, engine::Quat::Euler(0, 90, 0))};
        cam->transitionSpeed = c.speed;
        engine.Frame(c.dt);  // starts it (the first view becomes current) and glides once
        EXPECT_NEAR(cam->transform().position().z, c.expectedZ, 1e-3f);
        // The turn is checked only where the glide arrives in one frame, as the yaw is then the
        // viewpoint's own 90 degrees.
        if (c.speed * c.dt >= 1) {
            EXPECT_NEAR(cam->transform().rotation().Yaw(), 90, 1e-2f);
        }
        // Removes this case's camera so that it does not go on gliding during the later frames.
        engine.Destroy(&cam->gameObject());
    }
}

TEST_F(WorldComponents, TheViewCounterWrapsAtTheNumberOfViewpoints) {
    auto* cam = Point("Cam", {})->AddComponent<fuelrun::SCameraChange>();
    cam->views = {Point("A", {}), Point("B", {}), Point("C", {})};
    engine.Frame(0.02f);
    EXPECT_EQ(cam->currentView, cam->views[0]);
    std::vector<int> counters;
    // Starting from 0 with three views, the counter goes 1, 2, back to 0, then 1. It doubles as
    // the index into views, so it must stay below their number.
    for (int i = 0; i < 4; ++i) {
        cam->ChangeCameraView();
        counters.push_back(cam->counter);
        EXPECT_EQ(cam->currentView, cam->views[cam->counter]);
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 0, 1}));
    cam->isActive = false;
    // All three views stand at the origin, so any glide would show as a move away from this spot.
    cam->transform().localPosition = {5, 5, 5};
    engine.Frame(0.02f);
    EXPECT_EQ(cam->transform().position(), (engine::Vec3{5, 5, 5})) << "an inactive camera stays put";
}

TEST_F(WorldComponents, TheMirrorCameraRidesOnTheMountWithItsExactPose) {
    engine::GameObject* mount = Point("Mount", {3, 1.5f, -2}, engine::Quat::Euler(0, 45, 0));
    // The mirror is given its camera but no mount: it finds the mount by this tag.
    mount->SetTag(fuelrun::kBackCamPosTag);
    engine::GameObject* cam = Point("MirrorCam", {50, 50, 50}, engine::Quat::Euler(30, 0, 0));
    engine::GameObject* mirror = engine.CreateObject("Mirror");
    // The mount is looked up when the mirror is switched on, so backCam has to be set before that.
    mirror->SetActive(false);
    mirror->AddComponent<fuelrun::BackMirrorCamSet>()->backCam = cam;
    mirror->SetActive(true);
    EXPECT_EQ(cam->parent(), mount);
    // The camera's old position and its 30 degree tilt must both be gone. A zero local pose under
    // the mount means it takes over the mount's place and turn exactly.
    EXPECT_EQ(cam->transform().localPosition, engine::Vec3::Zero());
    EXPECT_EQ(cam->transform().localRotation, engine::Quat::Identity());
}

TEST_F(WorldComponents, WithoutAMountTheMirrorSaysSoAndStaysWhereItIs) {
    engine::GameObject* cam = Point("MirrorCam", {1, 2, 3});
    engine::GameObject* mirror = engine.CreateObject("Mirror");
    mirror->SetActive(false);
    mirror->AddComponent<fuelrun::BackMirrorCamSet>()->backCam = cam;
    mirror->SetActive(true);
    EXPECT_EQ(cam->parent(), nullptr);
    // The message has to name the tag that was looked for, so the log shows what the scene lacks.
    EXPECT_TRUE(engine::Log::Contains("BackCamPos"));
}

TEST_F(WorldComponents, GearButtonsShowOnlyWithTheManualGearbox) {
    for (bool automatic : {true, false}) {
        platform::VehicleSettings::Get().automaticGear = automatic;
        engine::GameObject* gears = engine.CreateObject("Gears");
        gears->SetActive(false);
        gears->AddComponent<fuelrun::GearButtonSetActive>();
        // The component decides as it is switched on and may turn its own object off again at
        // once, which is why activeSelf can be false straight after this call.
        gears->SetActive(true);
        EXPECT_EQ(gears->activeSelf(), !automatic) << (automatic ? "automatic" : "manual");
    }
}

TEST_F(WorldComponents, ASignTurnsToFaceTheDriverWhenItComesIntoView) {
    Point("DrivingCamera", {10, 0, 0})->AddComponent<engine::Camera>()->depth = 1;
    // This camera draws into a texture, so the sign must pass it over and face the one at x = 10.
    Point("Minimap", {0, 0, -50})->AddComponent<engine::Camera>()->targetTexture = "minimap";
    auto* sign = Point("Sign", {})->AddComponent<fuelrun::LookToCam>();
    sign->OnBecameVisible();
    EXPECT_NEAR(sign->transform().forward().x, 1, 1e-4f);
    // The driving camera is where the driver looks from, whichever camera draws.
    Point("Driver", {0, 0, -10})->AddComponent<platform::DrivingCamera>();
    // The camera is looked up again on each call, so the driving camera added since the first call
    // now wins and the sign turns from +x to -z.
    sign->OnBecameVisible();
    EXPECT_NEAR(sign->transform().forward().z, -1, 1e-4f);
}

TEST_F(WorldComponents, AColourFadeJumpsToItsTargetThenFadesToARandomColourInASecond) {
    engine::Random::InitState(3);
    auto material = std::make_shared<engine::Material>();
    auto* fade = engine.CreateObject("Neon")->AddComponent<fuelrun::ColorFadeCont>();
    fade->rnd = material;
    // With no time left, the next frame sets the material straight to targetColor, picks a new
    // random target and restarts the second. That frame's 0.1 s is not taken off, so timeLeft
    // reads exactly 1.
    fade->timeLeft = 0;
    fade->targetColor = {0.2f, 0.4f, 0.6f, 1};
    engine.Frame(0.1f);
    EXPECT_EQ(material->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_FLOAT_EQ(fade->timeLeft, 1);
    // Copied now because the component overwrites targetColor whenever a fade runs out.
    engine::Color next = fade->targetColor;
    EXPECT_EQ(next.a, 1);
    for (float c : {next.r, next.g, next.b}) {
        EXPECT_GE(c, 0);
        EXPECT_LE(c, 1);
    }
    for (int i = 0; i < 9; ++i) engine.Frame(0.1f);  // 0.9 s of the second's fade
    engine.Frame(0.1f);                              // the last step lands on it
    EXPECT_NEAR(material->color.r, next.r, 1e-4f);
    EXPECT_NEAR(material->color.g, next.g, 1e-4f);
    EXPECT_NEAR(material->color.b, next.b, 1e-4f);
}

TEST_F(WorldComponents, AOnePressButtonTakesOnePressEachTimeItIsShown) {
    engine::GameObject* o = engine.CreateObject("Once");
    int presses = 0;
    auto* button = o->AddComponent<engine::Button>();
    auto* once = o->AddComponent<fuelrun::DisableWhenClick>();
    // The handler locks the button from inside its own press, so the second Click is refused and
    // does not reach the handler. Showing the object again unlocks it, which makes two presses out
    // of three clicks.
    button->onClick = [&] {
        ++presses;
        once->DisableClick();
    };
    EXPECT_TRUE(button->Click());
    EXPECT_FALSE(button->Click());
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(presses, 2);
}

}  // namespace
