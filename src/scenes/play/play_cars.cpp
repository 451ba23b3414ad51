// The eleven car templates: the vehicle package's car (body, wheels, controller)
// dressed with the car's own model, each with its car register and its eight paints.
// Templates stay switched off; the set-up spawns a copy of one.
#include <cmath>

#include "drive/brake_lights.h"
#include "drive/play_scene_car_register.h"
#include "drive/play_scene_manager.h"
#include "garage/car_table.h"
#include "garage/paint_colors.h"
#include "platform/vehicle/car_template.h"
#include "scenes/car_model.h"
#include "scenes/play/car_damage_parts.h"
#include "scenes/play/play_builders.h"

namespace fuelrun::play_scene {
namespace {
platform::VehicleController* BuildCar(engine::Engine& e, engine::GameObject* parent, const CarRecord& record) {
    const CarLook& look = record.look;
    engine::Vec3 frontLeft = WheelPosition(look, 0);
    platform::CarTemplatePlan plan;
    plan.name = "car" + std::to_string(record.number);
    plan.bodySize = {look.width, look.height - look.wheelRadius * 0.55f, look.length};
    plan.mass = look.mass;
    plan.wheelRadius = look.wheelRadius;
    plan.wheelbase = 2 * std::fabs(frontLeft.z);
    plan.track = 2 * std::fabs(frontLeft.x);
    plan.bodyVariant = static_cast<int>(&record - Cars().data());
    plan.drawn = false;  // the car's own model is drawn instead
    engine::GameObject* root = platform::BuildCarTemplate(e, plan);
    root->SetParent(parent);
    auto* car = root->GetComponent<platform::VehicleController>();

    engine::GameObject* model = e.CreateObject("Model", root);
    std::array<engine::GameObject*, 4> wheels{};
    CarModelOptions options;
    options.bodyName = "CarBody";
    options.wheels = &wheels;
    engine::MeshRenderer* body = BuildCarModel(e, model, record, options);
    BuildCarDamageParts(e, model, look, car);
    car->wheelModels = wheels;
    auto* brakes = root->AddComponent<BrakeLights>();
    brakes->body = body;
    brakes->car = car;

    auto* reg = root->AddComponent<PlaySceneCarRegister>();
    reg->curNumber = record.number;
    reg->body = body;
    reg->car = car;
    for (int c = 0; c < kPaintColorCount; ++c) reg->*PlaySceneCarRegister::PaintFieldOf(c) = MakePaintMaterial(record, c);
    return car;
}
}  // namespace

void BuildCarTemplates(PlayContext& p) {
    engine::GameObject* templates = p.engine.CreateObject("CarTemplates", p.root);
    for (const CarRecord& record : Cars()) *p.setup->TemplateField(record.number) = BuildCar(p.engine, templates, record);
}

}  // namespace fuelrun::play_scene
