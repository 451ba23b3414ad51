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

// The model's silhouette, read by the code that builds its mesh. Heights are shares of
// the car's height above the ground, places along the car shares of its length from
// the nose, so one set of numbers reads as a side view.
struct CarShape {
    const char* className;  // "hatchback", "saloon", "supercar"...
    float clearance;        // body's underside above the ground, metres
    float nose, belt, tail;  // heights: bonnet's front edge, the waist under the windows, boot lid or tailgate top
    float windscreen, roofFront, roofBack, rearGlass;  // places: windscreen base, roof, rear window base
    float roofWidth;        // the roof's width, share of the body's
    int doors;              // 2 or 4: where the side windows split
    float wing;             // rear wing's height above the tail, metres (0: none)
    float roofSpoiler;      // a lip at the roof's back edge, metres
    float scoop;            // bonnet scoop's height, metres
    float flare;            // how far the wheel arches stand out, metres
    bool roofRails;
    bool sideIntakes;       // dark air intakes ahead of the rear wheels
    int lamps;              // 0 square, 1 slim strips, 2 twin round
    bool tailBar;           // one light across the whole tail
};

// The model's proportions, used by the showcase and by the play scene's car templates.
struct CarLook {
    const char* displayName;
    float length, width, height;   // body size in metres
    float wheelRadius;
    float mass;                    // kg, for the driven car
    CarShape shape;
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
// The level the stat's next purchase buys (1..3), or 4 when none is left: the level
// after StatLevel, or for a value in no entry the first level that improves on it.
int NextStatLevel(const CarRecord& car, const Player& player, const CarUpgradeManager& catalogue, Stat stat);

}  // namespace fuelrun
