// The garage room around the showcase, and the turntable camera.
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "platform/orbit_camera.h"
#include "scenes/garage/garage_builders.h"

namespace fuelrun::garage_scene {
namespace {
using engine::Vec3;

void AddShape(engine::Engine& e, const std::string& name, engine::MeshShape shape, Vec3 position, Vec3 scale,
              const engine::MaterialRef& material, engine::Quat rotation = {}) {
    engine::GameObject* o = e.CreateObject(name);
    o->transform().localPosition = position;
    o->transform().localRotation = rotation;
    o->transform().localScale = scale;
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh.shape = shape;
    r->material = material;
}
}  // namespace

void BuildGarageWorld(GarageContext& g) {
    engine::Engine& e = g.engine;
    auto floor = engine::MakeMaterial("GarageFloor", engine::Color::Rgb(62, 64, 70), 0, 0.55f);
    auto wall = engine::MakeMaterial("GarageWall", engine::Color::Rgb(38, 42, 52), 0, 0.2f);
    auto turntable = engine::MakeMaterial("Turntable", engine::Color::Rgb(92, 96, 104), 0.6f, 0.7f);

    AddShape(e, "GarageFloor", engine::MeshShape::Plane, {0, 0, 0}, {40, 1, 40}, floor);
    // The cylinder's axis is its local x: stood on end it makes a flat disc.
    AddShape(e, "Turntable", engine::MeshShape::Cylinder, {0, 0.1f, 0}, {0.2f, 7.5f, 7.5f}, turntable,
             engine::Quat::AxisAngle(Vec3{0, 0, 1}, 90));
    AddShape(e, "GarageWall_Back", engine::MeshShape::Box, {0, 3, -12}, {40, 6, 0.4f}, wall);
    AddShape(e, "GarageWall_Left", engine::MeshShape::Box, {-14, 3, 0}, {0.4f, 6, 40}, wall);
    AddShape(e, "GarageWall_Right", engine::MeshShape::Box, {14, 3, 0}, {0.4f, 6, 40}, wall);

    engine::GameObject* sun = e.CreateObject("Directional Light");
    sun->transform().localRotation = engine::LookRotation(Vec3{0.3f, -1, -0.5f}.Normalized());
    auto* sunLight = sun->AddComponent<engine::Light>();
    sunLight->intensity = 0.9f;

    engine::GameObject* spot = e.CreateObject("ShowcaseLight");
    spot->transform().localPosition = {0, 4.5f, 1.5f};
    auto* spotLight = spot->AddComponent<engine::Light>();
    spotLight->kind = engine::Light::Kind::Point;
    spotLight->intensity = 1.4f;
    spotLight->range = 12;
    spotLight->color = engine::Color::Rgb(255, 244, 225);

    // The showroom pictured from the turntable, for chrome and paint to mirror.
    engine::GameObject* probe = e.CreateObject("ShowroomReflection");
    probe->transform().localPosition = {0, 1.0f, 0};
    probe->AddComponent<engine::ReflectionProbe>()->farClip = 60;

    engine::GameObject* cam = e.CreateObject("menuCam");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 50;
    camera->depth = 1;
    camera->background = engine::Color::Rgb(22, 24, 30);
    auto* orbit = cam->AddComponent<platform::OrbitCamera>();
    orbit->target = {0, 0.75f, 0};
    orbit->LateUpdate();  // placed on its orbit before the first frame is drawn
    g.menu->menuCam = cam;
}

}  // namespace fuelrun::garage_scene
