#include "scenes/play/police_car.h"

#include "chase/chasing_police_col_reg.h"
#include "chase/police_lights.h"
#include "drive/back_mirror_cam_set.h"
#include "engine/render/mesh_renderer.h"
#include "platform/traffic/police_chaser.h"
#include "platform/vehicle/car_template.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/play/world_layout.h"

namespace fuelrun::play_world {
namespace {
engine::MeshRenderer* Lamp(engine::Engine& e, engine::GameObject* car, const char* name, float x, float y) {
    engine::GameObject* lamp = e.CreateObject(name, car);
    lamp->SetLayer(kPoliceLayer);
    lamp->transform().localPosition = {x, y, -0.2f};
    lamp->transform().localScale = {0.5f, 0.18f, 0.3f};
    return lamp->AddComponent<engine::MeshRenderer>();
}
}  // namespace

engine::GameObject* BuildPoliceCar(engine::Engine& e, engine::GameObject* group, engine::GameObject* policeFollow,
                                   engine::Vec3 position, engine::Quat rotation) {
    platform::CarTemplateSpec plan;
    plan.name = kPoliceCarName;
    plan.tag = kPoliceTag;
    plan.layer = kPoliceLayer;
    plan.bodyMaterial = engine::MakeMaterial("PoliceBody", engine::Color::Rgb(20, 28, 48), 0.3f, 0.6f);
    plan.wheelMaterial = engine::MakeMaterial("PoliceWheel", engine::Color::Rgb(25, 25, 25));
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

    auto* reg = car->AddComponent<ChasingPoliceColReg>();
    for (auto* w : controller->wheels) reg->pwcs.push_back(w);

    float roof = 0.3f + plan.bodySize.y + 0.1f;
    auto* lights = car->AddComponent<PoliceLights>();
    lights->red = Lamp(e, car, "LightBar_Red", -0.3f, roof);
    lights->blue = Lamp(e, car, "LightBar_Blue", 0.3f, roof);
    lights->redOn = engine::MakeMaterial("PoliceRed", engine::Color::Rgb(255, 40, 40), 0, 0.8f,
                                         engine::Color::Rgb(255, 30, 30));
    lights->blueOn = engine::MakeMaterial("PoliceBlue", engine::Color::Rgb(40, 80, 255), 0, 0.8f,
                                          engine::Color::Rgb(30, 60, 255));
    lights->off = engine::MakeMaterial("PoliceLampOff", engine::Color::Rgb(60, 60, 70));
    car->SetActive(true);  // switched on with the chase group
    return car;
}

}  // namespace fuelrun::play_world
