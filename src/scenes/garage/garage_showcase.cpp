// The cars on the turntable. Each showcase car owns its eight paint materials in the
// paint shop's fields and starts in green; the paint shop repaints it from the
// profile when the garage starts.
#include "garage/menu_car_enabled.h"
#include "garage/paint_colors.h"
#include "scenes/car_model.h"
#include "scenes/garage/garage_builders.h"

namespace fuelrun::garage_scene {

void BuildShowcase(GarageContext& g) {
    engine::Engine& e = g.engine;
    engine::GameObject* stand = e.CreateObject("Showcase");
    stand->transform().localPosition = {0, 0.2f, 0};  // on the turntable
    const int green = PaintColorIndex("green");
    for (int number : kShowcaseOrder) {
        const CarRecord* car = FindCar(number);
        if (!car) continue;
        for (int c = 0; c < kPaintColorCount; ++c) g.paint->*car->paints[c] = MakePaintMaterial(*car, c);

        const std::string name = "car_" + std::to_string(number);
        engine::GameObject* root = e.CreateObject(name, stand);
        root->SetActive(false);
        CarModelOptions options;
        options.paint = g.paint->*car->paints[green];
        options.bodyName = name + "_body";
        engine::MeshRenderer* body = BuildCarModel(e, root, *car, options);
        g.paint->*car->body = body;

        auto* announce = root->AddComponent<MenuCarEnabled>();
        announce->body = body;
        announce->carNumber = number;
        g.showcase->cars.push_back(root);
    }
}

}  // namespace fuelrun::garage_scene
