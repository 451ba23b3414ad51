// The drive's world: the ground the cars stand on, the sun, the driving camera and
// the start marker where the car is spawned and put back by a reset.
#include "drive/play_scene_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "platform/vehicle/driving_camera.h"
#include "scenes/play/play_builders.h"

namespace fuelrun::play_scene {

void BuildDriveWorld(PlayContext& p) {
    engine::Engine& e = p.engine;
    engine::GameObject* ground = e.CreateObject("Ground", p.root);
    ground->transform().localPosition = {0, -0.5f, 0};
    ground->transform().localScale = {2000, 1, 2000};
    ground->AddComponent<engine::BoxCollider>();
    auto* asphalt = ground->AddComponent<engine::MeshRenderer>();
    asphalt->material = engine::MakeMaterial("Asphalt", engine::Color::Rgb(58, 60, 64), 0, 0.2f);

    engine::GameObject* sun = e.CreateObject("Sun", p.root);
    sun->transform().localRotation = engine::Quat::Euler(50, -30, 0);
    sun->AddComponent<engine::Light>();

    engine::GameObject* camera = e.CreateObject("DrivingCamera", p.root);
    camera->AddComponent<engine::Camera>()->depth = 1;
    camera->AddComponent<platform::DrivingCamera>();

    engine::GameObject* start = e.CreateObject("carStartPosition", p.root);
    start->transform().localPosition = {0, 0.05f, 0};
    p.setup->carStartPosition = start;
}

}  // namespace fuelrun::play_scene
