#include "scenes/play/car_damage_parts.h"

#include <algorithm>

#include "drive/car_damage_look.h"
#include "engine/render/mesh_renderer.h"

namespace fuelrun::play_scene {
namespace {
struct DamageMaterials {
    engine::MaterialRef dent, crease, glass, bumper;
};

const DamageMaterials& Materials() {
    // Scuffed bare metal with a dark crease through it, dark cracked glass, a black
    // plastic bumper.
    static const DamageMaterials m{engine::MakeMaterial("DentScuff", engine::Color::Rgb(92, 90, 86), 0.7f, 0.3f),
                                   engine::MakeMaterial("DentCrease", engine::Color::Rgb(16, 16, 18), 0.2f, 0.2f),
                                   engine::MakeMaterial("BrokenLamp", engine::Color::Rgb(22, 22, 26), 0, 0.75f),
                                   engine::MakeMaterial("LooseBumper", engine::Color::Rgb(34, 34, 38), 0.1f, 0.35f)};
    return m;
}

engine::GameObject* Part(engine::Engine& e, const char* name, engine::GameObject* parent, engine::Vec3 at,
                         engine::Vec3 size, const engine::MaterialRef& material) {
    engine::GameObject* part = e.CreateObject(name, parent);
    part->transform().localPosition = at;
    part->transform().localScale = size;
    auto* mesh = part->AddComponent<engine::MeshRenderer>();
    mesh->material = material;
    mesh->castShadows = false;
    mesh->reflected = false;
    part->SetActive(false);
    return part;
}
}  // namespace

void BuildCarDamageParts(engine::Engine& e, engine::GameObject* model, const CarLook& look,
                         platform::VehicleController* car) {
    const CarShape& s = look.shape;
    const float hw = look.width * 0.5f, zNose = look.length * 0.5f, zTail = -zNose, yB = s.clearance;
    const float yNose = look.height * s.nose, yTail = std::min(look.height * s.tail, look.height * s.belt);
    const DamageMaterials& m = Materials();
    auto* wear = model->AddComponent<CarDamageLook>();
    wear->car = car;

    // Dents in the order they come: the corners and doors that meet walls and police first.
    struct Dent {
        float side, height, z, length;
    };
    const Dent dents[] = {{-1, 0.34f, zNose - 0.32f, 0.5f}, {1, 0.42f, 0.15f, 0.75f}, {1, 0.32f, zTail + 0.4f, 0.5f},
                          {-1, 0.44f, -0.35f, 0.7f},         {1, 0.3f, zNose - 0.38f, 0.45f}, {-1, 0.3f, zTail + 0.45f, 0.45f}};
    for (size_t i = 0; i < wear->dents.size(); ++i) {
        const Dent& d = dents[i];
        engine::GameObject* dent = e.CreateObject("Dent", model);
        dent->transform().localPosition = {d.side * (hw - 0.015f), yB + d.height, d.z};
        // The crease runs a little aslant, the way a knock folds a panel.
        dent->transform().localRotation = engine::Quat::Euler(i % 2 ? 9.0f : -9.0f, 0, 0);
        Part(e, "DentScuff", dent, {}, {0.06f, 0.26f, d.length}, m.dent)->SetActive(true);
        Part(e, "DentCrease", dent, {d.side * 0.006f, 0.02f, 0}, {0.06f, 0.035f, d.length * 0.85f}, m.crease)
            ->SetActive(true);
        dent->SetActive(false);
        wear->dents[i] = dent;
    }
    // Headlamp glass at the nose's upper corners, where the body's lamps are.
    const float lampTop = yNose - 0.1f, lampH = s.lamps == 1 ? 0.065f : 0.13f, lampW = s.lamps == 1 ? 0.38f : 0.3f;
    const float outer = hw * 0.93f - 0.07f;
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.0f : 1.0f;
        wear->brokenHeadlamps[static_cast<size_t>(i)] =
            Part(e, "BrokenHeadlamp", model, {side * (outer - lampW * 0.5f), lampTop - lampH * 0.5f, zNose + 0.012f},
                 {lampW + 0.03f, lampH + 0.03f, 0.02f}, m.glass);
    }
    const float tailTop = yTail - 0.07f, tailH = s.lamps == 1 ? 0.07f : 0.12f;
    wear->brokenTailLamp = Part(e, "BrokenTailLamp", model, {-(hw * 0.95f - 0.22f), tailTop - tailH * 0.5f, zTail - 0.012f},
                                {0.34f, tailH + 0.04f, 0.02f}, m.glass);
    // The bumper, held at its left end: the pivot turns, the bar hangs from it.
    engine::GameObject* pivot = e.CreateObject("LooseBumper", model);
    pivot->transform().localPosition = {-hw * 0.95f, yB + 0.05f, zNose + 0.09f};
    engine::GameObject* bar = Part(e, "LooseBumperBar", pivot, {hw * 0.95f, 0, 0}, {hw * 1.9f, 0.16f, 0.1f}, m.bumper);
    bar->SetActive(true);
    pivot->SetActive(false);
    wear->looseBumper = pivot;
}

}  // namespace fuelrun::play_scene
