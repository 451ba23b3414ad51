/*
 * Dresses a starting car from the profile: its number finds the record, whose member pointers
 * select the player's colour and stat fields. Paint and driving values are applied separately, so
 * a car without a body still gets its values and one without a controller still gets its paint.
 */
#include "drive/play_scene_car_register.h"

#include <array>

#include "engine/render/mesh_renderer.h"
#include "garage/car_table.h"
#include "garage/paint_colors.h"
#include "platform/vehicle/vehicle_controller.h"
#include "profile/player.h"

namespace fuelrun {
namespace {
// The material fields in the order of PaintColors(): black, white, blue, green, red,
// yellow, purple, chrome.
constexpr std::array<PlaySceneCarRegister::PaintField, kPaintColorCount> kPaints = {
    &PlaySceneCarRegister::blackMat, &PlaySceneCarRegister::whiteMat,  &PlaySceneCarRegister::blueMat,
    &PlaySceneCarRegister::greenMat, &PlaySceneCarRegister::redMat,    &PlaySceneCarRegister::yellowMat,
    &PlaySceneCarRegister::purpleMat, &PlaySceneCarRegister::chromeMat,
};

float Value(const Player& player, const CarRecord& car, Stat stat) {
    return static_cast<float>(player.*car.stats[static_cast<int>(stat)]);
}
}  // namespace

PlaySceneCarRegister::PaintField PlaySceneCarRegister::PaintFieldOf(int colorIndex) {
    // The checked access throws on an index outside the table, so callers must rule out negatives
    // first.
    return kPaints.at(static_cast<size_t>(colorIndex));
}

void PlaySceneCarRegister::Start() { GetCarChanges(); }

void PlaySceneCarRegister::GetCarChanges() {
    const CarRecord* record = FindCar(curNumber);
    Player* player = Player::Instance();
    if (!record || !player) {
        // An unknown car still starts with a full tank.
        if (car) car->fuelLevel = car->fuelTankCapacity;
        return;
    }
    int paint = PaintColorIndex(player->*record->color);
    if (paint >= 0 && body) {
        // An unset material leaves the body as it was.
        if (const engine::MaterialRef& material = this->*PaintFieldOf(paint)) body->material = material;
    }
    if (!car) return;
    car->engineTorque = Value(*player, *record, Stat::Acceleration);
    car->brakeTorque = Value(*player, *record, Stat::Handling);
    car->fuelTankCapacity = Value(*player, *record, Stat::Fuel);
    // Must follow the new capacity, or the tank would be filled to the old one.
    car->fuelLevel = car->fuelTankCapacity;
}

// Points a clone at its own body and controller, so that Start does not change the template's.
void PlaySceneCarRegister::RemapReferences(const engine::CloneMap& map) {
    body = map.Map(body);
    car = map.Map(car);
}

}  // namespace fuelrun
