#pragma once
// The one table that maps a car number to everything the game keeps per car: its
// catalogue entries, its profile fields, its paint-shop fields and how its model looks. Code that works on
// "the selected car" looks the car up here instead of switching over the eleven.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "garage/car_color_manager.h"
#include "garage/car_upgrade_manager.h"
#include "garage/paint_colors.h"

namespace fuelrun {

class Player;
struct PlayerData;

enum class Stat { Speed = 0, Acceleration = 1, Handling = 2, Fuel = 3 };
constexpr int kStatCount = 4;

// The model's proportions, used by the showcase and by the play scene's car templates.
struct CarLook {
    const char* displayName;
    float length, width, height;   // body size in metres
    std::array<float, 4> bodyParams;  // cabin length, cabin height, bonnet, spoiler (0..1)
    float wheelRadius;
    float mass;                    // kg, for the driven car
};

struct CarRecord {
    int number;
    // Catalogue (CarUpgradeManager) fields.
    std::int32_t CarUpgradeManager::*price;  // nullptr for car 1, which is never sold
    Prices CarUpgradeManager::*upgradeCost;
    std::array<StatTable CarUpgradeManager::*, kStatCount> statTables;
    // Profile (Player) fields.
    bool Player::*owned;
    std::optional<std::string> Player::*color;
    std::array<std::int32_t Player::*, kStatCount> stats;
    bool Player::*turbo;
    bool Player::*nos;
    // The same stats in the save record.
    std::array<std::int32_t PlayerData::*, kStatCount> savedStats;
    // Paint shop (CarColorManager) fields: the showcase body and the eight paints in
    // the order of PaintColors().
    engine::MeshRenderer* CarColorManager::*body;
    std::array<engine::MaterialRef CarColorManager::*, kPaintColorCount> paints;
    CarLook look;
};

// The eleven cars in the order 1, 4, 8, 9, 10, 11, 21, 23, 29, 46, 57.
const std::array<CarRecord, 11>& Cars();
// The car with that number, or nullptr for any other number.
const CarRecord* FindCar(int carNumber);

// The car's stat level (0..3): the position of the stored value in its table, the
// first equal entry winning; -1 when the value is in no entry.
int StatLevel(const CarRecord& car, const Player& player, const CarUpgradeManager& catalogue, Stat stat);

}  // namespace fuelrun
