#include "scenes/car_model.h"

#include "garage/paint_colors.h"

namespace fuelrun {
namespace {
using engine::Vec3;

const char* const kWheelNames[4] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};

// Materials shared by every car model; bodies get their own paint.
const engine::MaterialRef& TyreMaterial() {
    static const auto m = engine::MakeMaterial("Tyre", engine::Color::Rgb(24, 24, 26), 0, 0.15f);
    return m;
}
const engine::MaterialRef& HeadlightMaterial() {
    static const auto m = engine::MakeMaterial("Headlight", engine::Color::Rgb(250, 248, 230), 0, 0.9f,
                                               engine::Color::Rgb(255, 250, 220));
    return m;
}
const engine::MaterialRef& TaillightMaterial() {
    static const auto m = engine::MakeMaterial("Taillight", engine::Color::Rgb(170, 10, 16), 0, 0.8f,
                                               engine::Color::Rgb(200, 20, 20));
    return m;
}

engine::MeshRenderer* AddPart(engine::Engine& engine, engine::GameObject* parent, const std::string& name,
                              engine::Mesh mesh, Vec3 position, Vec3 scale, engine::MaterialRef material) {
    engine::GameObject* part = engine.CreateObject(name, parent);
    part->transform().localPosition = position;
    part->transform().localScale = scale;
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material = std::move(material);
    return renderer;
}

float GroundClearance(const CarLook& look) { return look.wheelRadius * 0.55f; }
}  // namespace

Vec3 WheelPosition(const CarLook& look, int wheel) {
    bool front = wheel < 2, left = wheel % 2 == 0;
    float x = look.width / 2 - kTyreWidth / 2 + 0.03f;
    // Wheels sit in from the bumpers by a little more than their own size.
    float z = look.length / 2 - look.wheelRadius * 1.7f;
    return {left ? -x : x, look.wheelRadius, front ? z : -z};
}

engine::MeshRenderer* BuildCarModel(engine::Engine& engine, engine::GameObject* parent, const CarRecord& car,
                                    const CarModelOptions& options) {
    const CarLook& look = car.look;
    const int variant = static_cast<int>(&car - Cars().data());
    engine::MaterialRef paint = options.paint ? options.paint : MakePaintMaterial(car, PaintColorIndex("green"));

    const float clearance = GroundClearance(look);
    const float bodyHeight = look.height - clearance;
    engine::Mesh bodyMesh{engine::MeshShape::CarBody, variant, look.bodyParams};
    engine::MeshRenderer* body = AddPart(engine, parent, options.bodyName, bodyMesh,
                                         {0, clearance + bodyHeight / 2, 0}, {look.width, bodyHeight, look.length}, paint);

    engine::Mesh wheelMesh{engine::MeshShape::Cylinder, 0, {}};
    const float diameter = look.wheelRadius * 2;
    for (int w = 0; w < 4; ++w) {
        engine::MeshRenderer* wheel = AddPart(engine, parent, kWheelNames[w], wheelMesh, WheelPosition(look, w),
                                              {kTyreWidth, diameter, diameter}, TyreMaterial());
        if (options.wheels) (*options.wheels)[w] = &wheel->gameObject();
    }

    // Lights at the bumpers, a third of the way up the body.
    engine::Mesh box{engine::MeshShape::Box, 0, {}};
    const float lightY = clearance + bodyHeight * 0.35f;
    const float lightX = look.width / 2 - 0.28f;
    const Vec3 lightSize{0.32f, 0.1f, 0.05f};
    for (int side = 0; side < 2; ++side) {
        float x = side == 0 ? -lightX : lightX;
        const char* suffix = side == 0 ? "_L" : "_R";
        AddPart(engine, parent, std::string("Headlight") + suffix, box, {x, lightY, look.length / 2}, lightSize,
                HeadlightMaterial())
            ->castShadows = false;
        AddPart(engine, parent, std::string("Taillight") + suffix, box, {x, lightY, -look.length / 2}, lightSize,
                TaillightMaterial())
            ->castShadows = false;
    }
    return body;
}

}  // namespace fuelrun
