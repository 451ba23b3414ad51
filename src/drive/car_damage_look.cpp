#include "drive/car_damage_look.h"

#include "engine/game_object.h"

namespace fuelrun {
namespace {
void ShowPart(engine::GameObject* part, bool shown) {
    if (part && part->activeSelf() != shown) part->SetActive(shown);
}
}  // namespace

void CarDamageLook::Update() {
    if (!car) return;
    float level = car->damageLevel();
    if (level == shownLevel_) return;
    shownLevel_ = level;
    platform::DamageLook look = platform::DamageLookFor(level);
    for (int i = 0; i < platform::DamageLook::kDents; ++i) ShowPart(dents[static_cast<size_t>(i)], i < look.dents);
    for (size_t i = 0; i < 2; ++i) ShowPart(brokenHeadlamps[i], look.headlampBroken[i]);
    ShowPart(brokenTailLamp, look.tailLampBroken);
    ShowPart(looseBumper, look.bumperDroopDegrees > 0);
    // Loose at its right end, it swings down and a little out.
    if (looseBumper)
        looseBumper->transform().localRotation =
            engine::Quat::Euler(-look.bumperDroopDegrees * 0.25f, 0, -look.bumperDroopDegrees);
}

void CarDamageLook::RemapReferences(const engine::CloneMap& map) {
    car = map.Map(car);
    for (auto*& d : dents) d = map.Map(d);
    for (auto*& l : brokenHeadlamps) l = map.Map(l);
    brokenTailLamp = map.Map(brokenTailLamp);
    looseBumper = map.Map(looseBumper);
}

}  // namespace fuelrun
