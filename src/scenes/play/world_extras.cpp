// Scene-wide extras: the rear-view mirror (a camera that the chase mounts on the
// player's car, drawn into the texture "mirror"), the viewpoint camera with its view
// button, and a neon billboard that turns to the driver and fades through colours.
#include "chase/chasing_mode_manager.h"
#include "drive/back_mirror_cam_set.h"
#include "drive/color_fade_cont.h"
#include "drive/follow_player_vehicle.h"
#include "drive/look_to_cam.h"
#include "drive/s_camera_change.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "platform/vehicle/camera_clearance.h"
#include "scenes/play/play_world.h"
#include "scenes/play/world_layout.h"
#include "scenes/ui_builder.h"

namespace fuelrun {
namespace {
using namespace play_world;

void BuildRearMirror(engine::Engine& e, engine::GameObject* root) {
    // The rig takes the mount's pose; the camera on it looks backwards.
    engine::GameObject* rig = e.CreateObject("RearMirrorRig", root);
    engine::GameObject* camObject = e.CreateObject("RearMirrorCamera", rig);
    // Just behind the car's tail, so the mirror shows the road and not the car's own roof.
    camObject->transform().localPosition = {0, 0.3f, -2.9f};
    camObject->transform().localRotation = engine::Quat::Euler(0, 180, 0);
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->targetTexture = "mirror";
    cam->fieldOfView = 45;
    cam->depth = -1;

    engine::GameObject* mirror = ui::MakePanel(e, "RearMirror", root, false);
    ui::MakeImage(e, "RearMirrorFrame", mirror, {336, 10, 192, 84}, engine::Color::Rgb(20, 20, 20, 0.95f));
    ui::MakeImage(e, "RearMirrorView", mirror, {340, 14, 184, 76}, engine::Color::White(), "rt:mirror");
    mirror->AddComponent<BackMirrorCamSet>()->backCam = rig;
    if (auto* chase = ChasingModeManager::Instance()) chase->rearMirror = mirror;
}

void BuildViewpointCamera(engine::Engine& e, engine::GameObject* root) {
    // Viewpoints round the car: behind (where the driving camera is), high above,
    // beside, and ahead looking back.
    engine::GameObject* rig = e.CreateObject("ViewpointRig", root);
    rig->AddComponent<FollowPlayerVehicle>();
    struct View {
        const char* name;
        engine::Vec3 at;
        engine::Quat look;
    };
    const View views[] = {
        {"View_Behind", {0, 2.2f, -6.5f}, engine::Quat::Euler(10, 0, 0)},
        {"View_High", {0, 18, -14}, engine::Quat::Euler(45, 0, 0)},
        {"View_Side", {-8, 2.5f, 1}, engine::Quat::Euler(8, 90, 0)},
        {"View_Front", {0, 1.6f, 9}, engine::Quat::Euler(6, 180, 0)},
    };
    engine::GameObject* camObject = e.CreateObject("ViewpointCamera", root);
    auto* glide = camObject->AddComponent<SCameraChange>();
    glide->transitionSpeed = 3;
    // After each glide step: out of the buildings, over whatever hides the car.
    camObject->AddComponent<platform::StayInTheOpen>();
    for (const View& v : views) {
        engine::GameObject* point = e.CreateObject(v.name, rig);
        point->transform().localPosition = v.at;
        point->transform().localRotation = v.look;
        glide->views.push_back(point);
    }
    // The first viewpoint is the driving camera's own: the viewpoint camera draws the
    // screen only while another one is chosen.
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->depth = 5;
    cam->SetEnabled(false);
    auto* view = ui::MakeButton(e, "Button_ChangeView", root, {20, 326, 84, 84}, "", [glide, cam] {
        glide->ChangeCameraView();
        cam->SetEnabled(glide->counter != 0);
    });
    view->sprite = "view";
}

void BuildNeonBillboard(engine::Engine& e, engine::GameObject* root) {
    Pose start = StartPose();
    engine::GameObject* sign = e.CreateObject("NeonBillboard", root);
    sign->transform().SetPosition(start.At(-12, 0, 55));
    engine::GameObject* board = e.CreateObject("NeonBoard", sign);
    board->transform().localPosition = {0, 4, 0};
    MakeProp(e, "NeonPost", sign, {0, 1.5f, 0}, {0.3f, 3, 0.3f}, engine::Color::Rgb(80, 80, 90));
    board->transform().localScale = {8, 3, 0.3f};
    // The glowing face sits in a dark casing a little larger than itself, which turns
    // with it: a lit sign, not a coloured slab.
    MakeProp(e, "NeonCasing", board, {0, 0, -0.5f}, {8.7f, 3.7f, 0.25f}, engine::Color::Rgb(28, 30, 36));
    auto neon = std::make_shared<engine::Material>(
        engine::Material{"Neon", engine::Color::Rgb(255, 60, 200), 0, 0.6f, engine::Color::Rgb(120, 40, 120)});
    board->AddComponent<engine::MeshRenderer>()->material = neon;
    auto* fade = board->AddComponent<ColorFadeCont>();
    fade->rnd = neon;
    fade->targetColor = engine::Color::Rgb(40, 220, 255);
    fade->timeLeft = 1;
    board->AddComponent<LookToCam>();  // turns when its renderer comes into view
}
}  // namespace

void BuildWorldExtras(engine::Engine& engine, engine::GameObject* sceneRoot) {
    BuildRearMirror(engine, sceneRoot);
    BuildViewpointCamera(engine, sceneRoot);
    BuildNeonBillboard(engine, sceneRoot);
}

}  // namespace fuelrun
