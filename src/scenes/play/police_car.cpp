#include "scenes/play/police_car.h"

#include <cmath>

#include "chase/chasing_police_col_reg.h"
#include "chase/police_lights.h"
#include "drive/back_mirror_cam_set.h"
#include "drive/brake_lights.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "garage/car_table.h"
#include "platform/traffic/police_chaser.h"
#include "platform/vehicle/car_template.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/car_model.h"
#include "scenes/play/world_layout.h"

namespace fuelrun::play_world {
namespace {
// The police car wears the saloon's body in its livery.
constexpr int kPoliceModel = 23;

engine::GameObject* Part(engine::Engine& e, engine::GameObject* car, const char* name, engine::Vec3 at) {
    engine::GameObject* part = e.CreateObject(name, car);
    part->SetLayer(kPoliceLayer);
    part->transform().localPosition = at;
    return part;
}

engine::MeshRenderer* Lamp(engine::Engine& e, engine::GameObject* car, const char* name, engine::Vec3 at) {
    engine::GameObject* lamp = Part(e, car, name, at);
    lamp->transform().localScale = {0.5f, 0.14f, 0.26f};
    auto* r = lamp->AddComponent<engine::MeshRenderer>();
    r->castShadows = false;
    r->reflected = false;
    return r;
}

// The light each lamp throws round the car: on the road, the traffic, the player's car.
engine::Light* Glow(engine::Engine& e, engine::GameObject* car, const char* name, engine::Vec3 at, engine::Color c) {
    auto* light = Part(e, car, name, at)->AddComponent<engine::Light>();
    light->kind = engine::Light::Kind::Point;
    light->color = c;
    light->intensity = 3.0f;
    light->range = 11;
    light->shadows = false;
    return light;
}
}  // namespace

engine::GameObject* BuildPoliceCar(engine::Engine& e, engine::GameObject* group, engine::GameObject* policeFollow,
                                   engine::Vec3 position, engine::Quat rotation, const char* name) {
    platform::CarTemplatePlan plan;
    plan.name = name;
    plan.tag = kPoliceTag;
    plan.layer = kPoliceLayer;
    const CarRecord& model = *FindCar(kPoliceModel);
    const CarLook& look = model.look;
    engine::Vec3 frontLeft = WheelPosition(look, 0);
    plan.bodySize = {look.width, look.height - look.shape.clearance, look.length};
    plan.wheelRadius = look.wheelRadius;
    plan.wheelbase = 2 * std::fabs(frontLeft.z);
    plan.track = 2 * std::fabs(frontLeft.x);
    plan.drawn = false;  // the model below is drawn instead
    engine::GameObject* car = platform::BuildCarTemplate(e, plan);
    car->SetParent(group);
    car->transform().SetPosition(position);
    car->transform().SetRotation(rotation);
    // The rear-view mirror mounts on the player's car only.
    for (auto* child : car->children())
        if (child->tag() == kBackCamPosTag) child->SetTag("Untagged");

    auto* controller = car->GetComponent<platform::VehicleController>();
    controller->useFuel = false;  // the police never run dry
    controller->maximumSpeed = 150;
    controller->engineTorque = 3000;  // out of a corner quicker than the cars it chases
    // Sure-footed whatever the player chose: the police win back at the corners what
    // a fast car gains on the straights.
    controller->handlingOverride = static_cast<int>(platform::HandlingPreset::Fun);

    auto* driver = car->AddComponent<platform::PoliceChaser>();
    driver->policeFollow = policeFollow;
    // It waits just outside the pursuit zone behind a car on the move, and closes in
    // to ram it: a player who keeps moving and shakes off the blows keeps the normal
    // rate for long stretches.
    driver->followDistance = 13;

    auto* reg = car->AddComponent<ChasingPoliceColReg>();
    for (auto* w : controller->wheels) reg->pwcs.push_back(w);

    // Dark navy under white doors and roof, a light bar across the roof.
    engine::GameObject* dressed = e.CreateObject("Model", car);
    std::array<engine::GameObject*, 4> wheels{};
    CarModelOptions options;
    options.paint = engine::MakeMaterial("PoliceBody", engine::Color::Rgb(18, 26, 52), 0.35f, 0.7f);
    options.style.policeLivery = true;
    options.wheels = &wheels;
    options.layer = kPoliceLayer;
    engine::MeshRenderer* body = BuildCarModel(e, dressed, model, options);
    controller->wheelModels = wheels;
    auto* brakes = car->AddComponent<BrakeLights>();
    brakes->body = body;
    brakes->car = controller;

    float roof = look.height + 0.02f, barZ = -0.25f;
    auto* bar = Part(e, car, "LightBar", {0, roof + 0.04f, barZ});
    bar->transform().localScale = {1.25f, 0.08f, 0.3f};
    auto* barMesh = bar->AddComponent<engine::MeshRenderer>();
    barMesh->material = engine::MakeMaterial("LightBarBase", engine::Color::Rgb(30, 30, 34), 0.2f, 0.5f);
    barMesh->reflected = false;
    auto* lights = car->AddComponent<PoliceLights>();
    lights->red = Lamp(e, car, "LightBar_Red", {-0.33f, roof + 0.14f, barZ});
    lights->blue = Lamp(e, car, "LightBar_Blue", {0.33f, roof + 0.14f, barZ});
    lights->redLight = Glow(e, car, "LightBar_RedLight", {-0.45f, roof + 0.4f, barZ}, engine::Color::Rgb(255, 40, 40));
    lights->blueLight = Glow(e, car, "LightBar_BlueLight", {0.45f, roof + 0.4f, barZ}, engine::Color::Rgb(50, 90, 255));
    lights->redOn = engine::MakeMaterial("PoliceRed", engine::Color::Rgb(255, 40, 40), 0, 0.8f,
                                         engine::Color::Rgb(255, 30, 30));
    lights->blueOn = engine::MakeMaterial("PoliceBlue", engine::Color::Rgb(40, 80, 255), 0, 0.8f,
                                          engine::Color::Rgb(30, 60, 255));
    lights->off = engine::MakeMaterial("PoliceLampOff", engine::Color::Rgb(60, 60, 70));
    car->SetActive(true);  // switched on with the chase group
    return car;
}

}  // namespace fuelrun::play_world
