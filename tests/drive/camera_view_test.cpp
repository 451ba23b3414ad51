// The camera in a chase through the city: whichever view the player picks, it stays
// outside the buildings and keeps the car in sight past the police and the traffic;
// it feels the speed; and with the upgrade panel open a drag on the open screen
// swings it round the car.
#include "drive_session.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "platform/vehicle/camera_clearance.h"
#include "platform/vehicle/driving_camera.h"

using drive_testing::DriveTest;

namespace {

struct ViewCase {
    const char* name;
    platform::CameraMode mode;
    int viewpoint;  // the VIEW button's viewpoint (0: the driving camera's own)
};

class CameraViewTest : public DriveTest, public ::testing::WithParamInterface<ViewCase> {};

// Ninety seconds of weaving through the streets among the traffic with the police
// after the car: every frame the screen's camera is out of the buildings, and the
// car is in plain sight in all but the odd frame where something cuts in.
TEST_P(CameraViewTest, StaysClearOverALongDrive) {
    const ViewCase& c = GetParam();
    StartGarage();
    ASSERT_TRUE(EnterDrive(2));
    auto* camera = platform::DrivingCamera::Instance();
    ASSERT_NE(camera, nullptr);
    camera->SetMode(c.mode);
    for (int i = 0; i < c.viewpoint; ++i) ASSERT_TRUE(Run("press Button_ChangeView\n").ok);
    auto& in = platform::VehicleInput::Current();
    int frames = 0, hidden = 0, inside = 0;
    std::string lastWhy;
    for (int step = 0; step < 90 * 60; ++step) {
        in.throttle = (step / 240) % 5 == 4 ? 0.0f : 0.8f;
        in.brake = (step / 240) % 5 == 4 ? 0.7f : 0.0f;
        in.steer = ((step / 170) % 3 - 1) * 0.45f;
        engine().Frame(drive_testing::kFrame);
        if (step < 120) continue;  // the viewpoint camera glides into place
        auto* car = platform::PlayerVehicle();
        ASSERT_NE(car, nullptr);
        std::string why;
        ++frames;
        if (!platform::CameraClear(engine(), *car, &why)) {
            lastWhy = why;
            if (why.find("inside") != std::string::npos) ++inside;
            else ++hidden;
        }
    }
    in.Clear();
    EXPECT_EQ(inside, 0) << c.name << ": " << lastWhy;
    EXPECT_LT(hidden, frames / 100) << c.name << ": " << lastWhy;
}

INSTANTIATE_TEST_SUITE_P(Views, CameraViewTest,
                         ::testing::Values(ViewCase{"ThirdPerson", platform::CameraMode::ThirdPerson, 0},
                                           ViewCase{"Bonnet", platform::CameraMode::Bonnet, 0},
                                           ViewCase{"Cockpit", platform::CameraMode::Cockpit, 0},
                                           ViewCase{"High", platform::CameraMode::ThirdPerson, 1},
                                           ViewCase{"Side", platform::CameraMode::ThirdPerson, 2},
                                           ViewCase{"Front", platform::CameraMode::ThirdPerson, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class CameraFeelTest : public DriveTest {};

TEST_F(CameraFeelTest, FieldOfViewWidensWithSpeedAndTheArmTrailsUnderAcceleration) {
    StartGarage();
    ASSERT_TRUE(EnterDrive(0));
    auto* camera = platform::DrivingCamera::Instance();
    auto* lens = camera->gameObject().GetComponent<engine::Camera>();
    Seconds(1);
    float standing = lens->fieldOfView;
    auto& in = platform::VehicleInput::Current();
    in.throttle = 1;
    Seconds(1.5f);
    EXPECT_GT(camera->trail(), 0.2f) << "pulling away lengthens the arm";
    Seconds(5);
    in.Clear();
    auto* car = platform::PlayerVehicle();
    ASSERT_GT(car->speedKmh(), 60);
    EXPECT_GT(lens->fieldOfView, standing + 3) << "at " << car->speedKmh() << " km/h";
}

TEST_F(CameraFeelTest, AnImpactShakesTheCamera) {
    StartGarage();
    ASSERT_TRUE(EnterDrive(0));
    auto* camera = platform::DrivingCamera::Instance();
    auto* car = platform::PlayerVehicle();
    Seconds(0.5f);
    EXPECT_EQ(camera->shake(), 0);
    // A hard stop in one frame, as against a wall.
    car->rigidbody()->SetVelocity(car->transform().forward() * 20);
    engine().Frame(drive_testing::kFrame);
    car->rigidbody()->SetVelocity({});
    engine().Frame(drive_testing::kFrame);
    EXPECT_GT(camera->shake(), 0.3f);
    Seconds(1);
    EXPECT_EQ(camera->shake(), 0) << "it dies away";
}

TEST_F(CameraFeelTest, DragsOnTheOpenScreenOrbitOnlyWithTheUpgradePanelOpen) {
    StartGarage();
    ASSERT_TRUE(EnterDrive(0));
    auto* camera = platform::DrivingCamera::Instance();
    Seconds(0.5f);
    engine().input().AddScreenDrag(200, 0);
    Seconds(0.1f);
    EXPECT_EQ(camera->orbitYaw(), 0) << "driving: a drag does not swing the camera";
    ASSERT_TRUE(Run("press Button_OpenUpgradeMenu\n").ok);
    engine().RunFrames(2, drive_testing::kFrame);
    engine().input().AddScreenDrag(200, 0);
    engine().Frame(drive_testing::kFrame);
    EXPECT_GT(camera->orbitYaw(), 30);
    // Swung round, the camera still stays out of the buildings and sees the car.
    Seconds(0.5f);
    std::string why;
    EXPECT_TRUE(platform::CameraClear(engine(), *platform::PlayerVehicle(), &why)) << why;
}

}  // namespace

namespace {

struct BlockerCase {
    const char* name;
    float height;     // of the car that pulls up behind
    bool risesOver;   // or, too tall for that, the camera looks down from over the car
};

class CameraBlockerTest : public DriveTest, public ::testing::WithParamInterface<BlockerCase> {};

// A car pulls up right behind the player's: the camera rises over it (or, behind a
// lorry too tall for that, looks down from over the car) and keeps the car in sight,
// never inside either, then settles back once it has gone.
TEST_P(CameraBlockerTest, KeepsTheCarInSightPastACarInTheWay) {
    const BlockerCase& c = GetParam();
    StartGarage();
    ASSERT_TRUE(EnterDrive(0));
    auto* camera = platform::DrivingCamera::Instance();
    auto* car = platform::PlayerVehicle();
    Seconds(1);
    EXPECT_EQ(camera->rise(), 0);
    engine::GameObject* van = engine().CreateObject("Van");
    van->transform().SetPositionAndRotation(car->transform().position() - car->transform().forward() * 3.5f,
                                            car->transform().rotation());
    auto* body = van->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    van->AddComponent<engine::BoxCollider>()->size = {2.2f, c.height, 2};
    van->GetComponent<engine::BoxCollider>()->center = {0, c.height * 0.5f, 0};
    Seconds(1);
    std::string why;
    EXPECT_TRUE(platform::CameraClear(engine(), *car, &why)) << why;
    if (c.risesOver) EXPECT_GT(camera->rise(), 1) << c.name;
    else EXPECT_GT(camera->transform().position().y, car->transform().position().y + 4) << c.name;
    van->transform().SetPosition(van->transform().position() + engine::Vec3{0, 0, 200});
    Seconds(4);
    EXPECT_EQ(camera->rise(), 0);
}

INSTANTIATE_TEST_SUITE_P(Blockers, CameraBlockerTest,
                         ::testing::Values(BlockerCase{"Van", 2.6f, true}, BlockerCase{"Lorry", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class CameraAfterResetTest : public DriveTest, public ::testing::WithParamInterface<int> {};

// Driven away and put back at the start by the reset button: the camera meets the car
// there on the very next frame, never on its roof or in a building on the way.
TEST_P(CameraAfterResetTest, IsClearOnEveryFrameAfterAReset) {
    StartGarage();
    ASSERT_TRUE(EnterDrive(0));
    std::string views;
    for (int i = 0; i < GetParam(); ++i) views += "press Button_ChangeView\n";
    app::ScriptResult r = Run(views +
                              "wait 1\n"
                              "watch camera-clear\n"
                              "hold throttle 5\n"
                              "hold throttle+left 2\n"
                              "press Button_ResetCar\n"
                              "wait 2\n"
                              "hold throttle+right 4\n"
                              "press Button_ResetCar\n"
                              "wait 2\n");
    EXPECT_TRUE(r.ok) << "view " << GetParam() << ", line " << r.line << ": " << r.why;
}

INSTANTIATE_TEST_SUITE_P(Views, CameraAfterResetTest, ::testing::Values(0, 1, 2, 3));

// The high view, still gliding round after the car has turned hard beside a tall wall:
// where it is coming from is behind the wall, and it must not drop onto the car's
// roof on the way.
class CameraWallTest : public DriveTest {};

TEST_F(CameraWallTest, TheHighViewBesideAWallStaysOffTheRoof) {
    StartGarage();
    ASSERT_TRUE(EnterDrive(0));
    ASSERT_TRUE(Run("press Button_ChangeView\nwait 3\n").ok);
    auto* car = platform::PlayerVehicle();
    engine::Transform& t = car->transform();
    // The wall stands across the way the view looks from, just behind the car...
    engine::GameObject* wall = engine().CreateObject("Wall");
    wall->transform().SetPositionAndRotation(t.position() - t.forward() * 1.6f + engine::Vec3{0, 12, 0}, t.rotation());
    wall->AddComponent<engine::BoxCollider>()->size = {30, 24, 0.4f};
    // ...and the car turns a quarter, so the wall runs along its side.
    t.SetRotation(t.rotation() * engine::Quat::Euler(0, -90, 0));
    app::ScriptResult r = Run("wait 0.02\nwatch camera-clear\nwait 3\n");  // a frame to answer the wall
    EXPECT_TRUE(r.ok) << r.why;
}

}  // namespace
