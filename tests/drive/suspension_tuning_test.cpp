// The in-drive upgrade panel and its suspension panel: sliders preset from the left
// wheels, each slider changes both wheels of its own axle only, nothing is kept.
#include <filesystem>

#include "drive/city_upgrade_menu.h"
#include "drive_session.h"
#include "engine/physics/collider.h"
#include "platform/vehicle/driving_camera.h"

using drive_testing::DriveTest;
using VC = platform::VehicleController;

namespace {
struct Axles {
    float travel[4];
    float camber[4];
};
Axles Read(const VC& c) {
    Axles a{};
    for (int w = 0; w < 4; ++w) {
        a.travel[w] = c.SuspensionDistance(w);
        a.camber[w] = c.Camber(w);
    }
    return a;
}
}  // namespace

TEST_F(DriveTest, UpgradePanelLetsTheCameraOrbitWhileShown) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    auto* camera = platform::DrivingCamera::Instance();
    ASSERT_NE(camera, nullptr);
    camera->SetMode(platform::CameraMode::Cockpit);
    EXPECT_PLAYS("press Button_OpenUpgradeMenu\nexpect active canvasPlayUpgradeMenu\nexpect inactive canvasControl\n"
                 "expect timescale 1\n");
    EXPECT_EQ(camera->mode, platform::CameraMode::ThirdPerson);
    EXPECT_TRUE(camera->orbitInThirdPerson);
    EXPECT_PLAYS("press Button_CloseUpgradeMenu\nexpect active canvasControl\n");
    EXPECT_FALSE(camera->orbitInThirdPerson);
    EXPECT_EQ(camera->mode, platform::CameraMode::ThirdPerson);
}

TEST_F(DriveTest, OpeningShowsTheLeftWheelsAndChangesNothing) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    Axles before = Read(car());
    EXPECT_PLAYS("press Button_OpenUpgradeMenu\npress Button_OpenSuspension\nexpect active suspensionMenu\n"
                 "expect inactive canvasPlayUpgradeMenu\nexpect inactive canvasControl\n");
    EXPECT_FLOAT_EQ(Widget<engine::Slider>("slider_frontSuspension")->value(), before.travel[VC::kFrontLeft]);
    EXPECT_FLOAT_EQ(Widget<engine::Slider>("slider_rearSuspension")->value(), before.travel[VC::kRearLeft]);
    EXPECT_FLOAT_EQ(Widget<engine::Slider>("slider_frontCamber")->value(), before.camber[VC::kFrontLeft]);
    EXPECT_FLOAT_EQ(Widget<engine::Slider>("slider_rearCamber")->value(), before.camber[VC::kRearLeft]);
    EXPECT_PLAYS("press Button_CloseSuspension\nexpect inactive suspensionMenu\nexpect active canvasControl\n"
                 "expect inactive canvasPlayUpgradeMenu\n");
    Axles after = Read(car());
    for (int w = 0; w < 4; ++w) {
        EXPECT_FLOAT_EQ(after.travel[w], before.travel[w]);
        EXPECT_FLOAT_EQ(after.camber[w], before.camber[w]);
    }
}

TEST_F(DriveTest, EachSliderTunesBothWheelsOfItsAxleOnly) {
    struct Case {
        const char* slider;
        float value;
        bool camber;
        bool front;
    };
    const Case cases[] = {{"slider_frontSuspension", 0.35f, false, true},
                          {"slider_rearSuspension", 0.12f, false, false},
                          {"slider_frontCamber", -4.5f, true, true},
                          {"slider_rearCamber", 3.0f, true, false}};
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    EXPECT_PLAYS("press Button_OpenUpgradeMenu\npress Button_OpenSuspension\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        Axles before = Read(car());
        EXPECT_PLAYS("slide " + std::string(c.slider) + " " + std::to_string(c.value) + "\n");
        Axles after = Read(car());
        for (int w = 0; w < 4; ++w) {
            bool onAxle = (w < 2) == c.front;
            const float* now = c.camber ? after.camber : after.travel;
            const float* was = c.camber ? before.camber : before.travel;
            const float* other = c.camber ? after.travel : after.camber;
            const float* otherWas = c.camber ? before.travel : before.camber;
            EXPECT_NEAR(now[w], onAxle ? c.value : was[w], 1e-4f) << "wheel " << w;
            EXPECT_FLOAT_EQ(other[w], otherWas[w]) << "wheel " << w;
        }
    }
    // The drive goes on with the panel open.
    EXPECT_PLAYS("expect timescale 1\n");
}

TEST_F(DriveTest, TuningLastsOnlyAsLongAsTheDrivenCar) {
    StartGarage();
    ASSERT_TRUE(EnterDrive());
    float untuned = car().SuspensionDistance(VC::kFrontLeft);
    player().SavePlayer();
    std::string saved = SaveBytes();
    EXPECT_PLAYS("press Button_OpenUpgradeMenu\npress Button_OpenSuspension\nslide slider_frontSuspension 0.45\n"
                 "press Button_CloseSuspension\npress Button_ResetCar\n");
    EXPECT_NEAR(car().SuspensionDistance(VC::kFrontRight), 0.45f, 1e-4f) << "a reset keeps the tuning";
    BackToGarage();
    EXPECT_EQ(SaveBytes(), saved) << "leaving saves the profile, and no tuning is in it";
    ASSERT_TRUE(EnterDrive());
    EXPECT_FLOAT_EQ(car().SuspensionDistance(VC::kFrontLeft), untuned);
    EXPECT_FLOAT_EQ(car().SuspensionDistance(VC::kFrontRight), untuned);
}
