#include "scenes/car_model.h"

#include "garage/paint_colors.h"

namespace fuelrun {
namespace {
const char* const kWheelNames[4] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};

// Below these sizes on screen (the part's radius in pixels) a fully built car is drawn
// with its traffic build: a police car down the street, the player's car at low
// resolution. The wheel's spokes and the body's cabin stop showing about there.
constexpr float kBodyDetailPixels = 55;
constexpr float kWheelDetailPixels = 28;

// The wheels' own finishes are in their mesh; this only names what they are.
const engine::MaterialRef& WheelMaterial() {
    static const auto m = engine::MakeMaterial("Wheel", engine::Color::White(), 0, 0.3f);
    return m;
}

engine::MeshRenderer* AddPart(engine::Engine& engine, engine::GameObject* parent, const std::string& name,
                              engine::MeshDataRef mesh, engine::MaterialRef material, int layer) {
    engine::GameObject* part = engine.CreateObject(name, parent);
    part->SetLayer(layer);
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->mesh.shape = engine::MeshShape::Custom;
    renderer->mesh.data = std::move(mesh);
    renderer->material = std::move(material);
    renderer->reflected = false;  // cars move: the scene's reflection picture holds the world only
    renderer->detailedLighting = true;  // paint and chrome want their light per pixel
    return renderer;
}
}  // namespace

const engine::MaterialRef& CarGlassMaterial() {
    static const engine::MaterialRef glass = [] {
        engine::Material m{"CarGlass", engine::Color::Rgb(34, 44, 56, 0.55f), 0, 0.95f};
        m.clearCoat = 1;
        return std::make_shared<const engine::Material>(m);
    }();
    return glass;
}

engine::MeshRenderer* BuildCarModel(engine::Engine& engine, engine::GameObject* parent, const CarRecord& car,
                                    const CarModelOptions& options) {
    const CarLook& look = car.look;
    engine::MaterialRef paint = options.paint ? options.paint : MakePaintMaterial(car, PaintColorIndex("green"));
    const CarMeshes& meshes = CarMeshesFor(car, options.style);
    const bool full = options.style.detail == CarDetail::Full;
    engine::MeshRenderer* body = AddPart(engine, parent, options.bodyName, meshes.body, paint, options.layer);
    if (full) {
        body->mesh.distantData = CarMeshesFor(car, {CarDetail::Traffic, options.style.policeLivery}).body;
        body->mesh.distantBelowPixels = kBodyDetailPixels;
    }
    if (meshes.glass) {
        engine::MeshRenderer* glass = AddPart(engine, parent, "Glass", meshes.glass, CarGlassMaterial(), options.layer);
        // The windows go when the body turns to the build with windows painted on. Their
        // radius is smaller, so the same distance is a smaller size; a little later
        // rather than sooner, so the cabin never shows open.
        glass->mesh.distantBelowPixels = kBodyDetailPixels * 0.95f * meshes.glass->radius / meshes.body->radius;
    }

    engine::MeshDataRef wheel = WheelMesh(options.style.detail);
    const float diameter = look.wheelRadius * 2;
    for (int w = 0; w < 4; ++w) {
        engine::MeshRenderer* r = AddPart(engine, parent, kWheelNames[w], wheel, WheelMaterial(), options.layer);
        if (full) {
            r->mesh.distantData = WheelMesh(CarDetail::Traffic);
            r->mesh.distantBelowPixels = kWheelDetailPixels;
        }
        engine::Transform& t = r->transform();
        t.localPosition = WheelPosition(look, w);
        t.localScale = {kTyreWidth, diameter, diameter};
        if (options.wheels) (*options.wheels)[w] = &r->gameObject();
    }
    return body;
}

}  // namespace fuelrun
