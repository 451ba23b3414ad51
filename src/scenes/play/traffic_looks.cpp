#include "scenes/play/traffic_looks.h"

#include <array>

#include "drive/brake_lights.h"
#include "engine/render/mesh_renderer.h"
#include "garage/car_table.h"
#include "scenes/car_model.h"

namespace fuelrun::play_world {
namespace {
// Everyday colours, apart from the paint shop's: the player's car stands out.
const engine::MaterialRef& TrafficPaint(int index) {
    static const std::array<engine::MaterialRef, 8> paints = [] {
        const std::array<std::pair<const char*, engine::Color>, 8> colours = {{
            {"TrafficWhite", engine::Color::Rgb(226, 226, 222)},
            {"TrafficSilver", engine::Color::Rgb(160, 164, 170)},
            {"TrafficBlack", engine::Color::Rgb(30, 30, 34)},
            {"TrafficRed", engine::Color::Rgb(150, 30, 32)},
            {"TrafficBlue", engine::Color::Rgb(40, 70, 130)},
            {"TrafficGreen", engine::Color::Rgb(50, 90, 60)},
            {"TrafficBeige", engine::Color::Rgb(196, 180, 146)},
            {"TrafficGrey", engine::Color::Rgb(96, 100, 106)},
        }};
        std::array<engine::MaterialRef, 8> out;
        for (size_t i = 0; i < out.size(); ++i) out[i] = engine::MakeMaterial(colours[i].first, colours[i].second, 0, 0.55f);
        return out;
    }();
    return paints[static_cast<size_t>(index) % paints.size()];
}
}  // namespace

void DressTrafficCar(engine::Engine& e, platform::TrafficCar& car, int index) {
    // Cheap cars are the common ones: the first five models come up twice as often.
    static const int kModels[] = {0, 2, 6, 7, 9, 0, 2, 6, 7, 4, 1, 3, 8, 5, 10, 9};
    const CarRecord& record = Cars()[static_cast<size_t>(kModels[index % 16])];
    engine::GameObject& root = car.gameObject();
    // The stand-in's own body and wheels make way for the model.
    for (auto* child : root.children())
        if (auto* r = child->GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
    for (auto* model : car.wheelModels)
        if (model) model->SetActive(false);

    std::array<engine::GameObject*, 4> wheels{};
    CarModelOptions options;
    options.paint = TrafficPaint(index * 5 + 3);
    options.style.detail = CarDetail::Traffic;
    options.wheels = &wheels;
    options.layer = root.layer();
    options.bodyName = "TrafficBody";
    engine::MeshRenderer* body = BuildCarModel(e, &root, record, options);
    car.wheelModels = wheels;

    // The car's size follows its model, so gaps and contacts fit what is seen.
    const CarLook& look = record.look;
    const float clearance = look.shape.clearance;
    if (car.bodyCollider) {
        car.bodyCollider->size = {look.width, look.height - clearance, look.length};
        car.bodyCollider->center = {0, clearance + (look.height - clearance) / 2, 0};
    }
    car.length = look.length;
    car.width = look.width;
    car.wheelRadius = look.wheelRadius;

    auto* lamps = root.AddComponent<BrakeLights>();
    lamps->body = body;
    lamps->traffic = &car;
}

}  // namespace fuelrun::play_world
