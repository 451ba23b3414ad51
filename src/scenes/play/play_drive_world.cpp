// The drive's world: the city with its roads (the same seed builds the same city),
// the sun, the driving camera, and the start marker on a road where the car is
// spawned and put back by a reset.
#include "engine/audio/audio_listener.h"
#include "drive/play_scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/reflection_probe.h"
#include "platform/vehicle/driving_camera.h"
#include "scenes/city_builder.h"
#include "scenes/play/play_builders.h"
#include "scenes/scene_options.h"

namespace fuelrun::play_scene {

void BuildDriveWorld(PlayContext& p) {
    engine::Engine& e = p.engine;
    CityOptions plan;
    plan.seed = CurrentSceneOptions().seed;
    plan.districts = true;
    City city = BuildCity(e, plan);
    city.root->SetParent(p.root);

    engine::GameObject* sun = e.CreateObject("Sun", p.root);
    sun->transform().localRotation = engine::Quat::Euler(50, -30, 0);
    sun->AddComponent<engine::Light>();

    engine::GameObject* camera = e.CreateObject("DrivingCamera", p.root);
    camera->AddComponent<engine::Camera>()->depth = 1;
    // Drags swing the camera only while the in-drive upgrade panel is open (it says so).
    camera->AddComponent<platform::DrivingCamera>()->orbitInThirdPerson = false;
    camera->AddComponent<engine::AudioListener>();  // the world is heard from where it is seen

    // Chrome and lacquer mirror the streets round the start, pictured once at load.
    engine::GameObject* probe = e.CreateObject("ReflectionProbe", p.root);
    probe->transform().localPosition = city.startMarker->transform().position() + engine::Vec3{0, 2.5f, 0};
    probe->AddComponent<engine::ReflectionProbe>();

    city.startMarker->SetName("carStartPosition");
    p.setup->carStartPosition = city.startMarker;
}

}  // namespace fuelrun::play_scene
