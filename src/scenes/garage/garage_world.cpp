// The garage room around the showcase, and the turntable camera.
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "platform/orbit_camera.h"
#include "scenes/garage/garage_builders.h"
#include "scenes/garage/showroom_meshes.h"

namespace fuelrun::garage_scene {
namespace {
using engine::Vec3;

engine::GameObject* AddShape(engine::Engine& e, const std::string& name, engine::MeshShape shape, Vec3 position,
                             Vec3 scale, const engine::MaterialRef& material) {
    engine::GameObject* o = e.CreateObject(name);
    o->transform().localPosition = position;
    o->transform().localScale = scale;
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh.shape = shape;
    r->material = material;
    return o;
}

void AddCustom(engine::Engine& e, const std::string& name, engine::MeshDataRef mesh, const engine::MaterialRef& material) {
    auto* r = e.CreateObject(name)->AddComponent<engine::MeshRenderer>();
    r->mesh.shape = engine::MeshShape::Custom;
    r->mesh.data = std::move(mesh);
    r->material = material;
    r->staticGeometry = true;
}
}  // namespace

void BuildGarageWorld(GarageContext& g) {
    engine::Engine& e = g.engine;
    // The showroom: a round room whose floor sweeps up into the wall, the turntable in
    // its middle, a soft light box overhead and two lamps on the car.
    auto polished = std::make_shared<engine::Material>(engine::Material{"ShowroomFloor", engine::Color::White(), 0, 0.7f});
    polished->clearCoat = 0.5f;  // the floor mirrors the light strips softly
    AddCustom(e, "Showroom", BackdropMesh(16, 9), polished);
    AddCustom(e, "Turntable", TurntableMesh(3.75f, 0.2f), polished);
    engine::GameObject* lightBox = AddShape(e, "LightBox", engine::MeshShape::Box, {0, 7.5f, 0.5f}, {6, 0.1f, 4},
                                            engine::MakeMaterial("LightBox", engine::Color::White(), 0, 0.3f,
                                                                 engine::Color::Rgb(255, 252, 245)));
    lightBox->GetComponent<engine::MeshRenderer>()->castShadows = false;

    engine::GameObject* sun = e.CreateObject("Directional Light");
    sun->transform().localRotation = engine::LookRotation(Vec3{0.25f, -1, -0.4f}.Normalized());
    auto* sunLight = sun->AddComponent<engine::Light>();
    sunLight->intensity = 0.75f;

    // Two lamps on the car from the front corners, warm and cool.
    const struct {
        const char* name;
        Vec3 at;
        engine::Color colour;
    } lamps[] = {
        {"ShowcaseLight", {-4.5f, 4.0f, 4.5f}, engine::Color::Rgb(255, 240, 220)},
        {"ShowcaseLight_Cool", {4.5f, 3.5f, -3.5f}, engine::Color::Rgb(215, 230, 255)},
    };
    for (const auto& lamp : lamps) {
        engine::GameObject* spot = e.CreateObject(lamp.name);
        spot->transform().localPosition = lamp.at;
        auto* light = spot->AddComponent<engine::Light>();
        light->kind = engine::Light::Kind::Point;
        light->intensity = 1.6f;
        light->range = 14;
        light->color = lamp.colour;
        light->shadows = false;
    }

    // The showroom pictured from the turntable, for chrome and paint to mirror.
    engine::GameObject* probe = e.CreateObject("ShowroomReflection");
    probe->transform().localPosition = {0, 1.0f, 0};
    probe->AddComponent<engine::ReflectionProbe>()->farClip = 60;  // the room, all of it

    engine::GameObject* cam = e.CreateObject("menuCam");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 50;
    camera->depth = 1;
    camera->background = engine::Color::Rgb(58, 62, 72);
    auto* orbit = cam->AddComponent<platform::OrbitCamera>();
    orbit->target = {0, 0.75f, 0};
    orbit->LateUpdate();  // placed on its orbit before the first frame is drawn
    g.menu->menuCam = cam;
}

}  // namespace fuelrun::garage_scene
