#include "garage/car_table.h"

#include "profile/player.h"

namespace fuelrun {
namespace {
using M = CarUpgradeManager;
using P = Player;
using D = PlayerData;
using C = CarColorManager;

// Builds one record from a car number by pasting it into the field names: with N = 4,
// &P::car_##N##_owned becomes &P::car_4_owned, so a misspelt or absent field fails to compile. The
// values fill CarRecord by position and must follow the order of its members; two neighbours of
// the same type, such as turbo and nos, could be swapped without an error. LOOK is passed in
// parentheses because braces do not shield its commas from the preprocessor.
#define FUELRUN_CAR(N, PRICE, LOOK)                                                                 \
    CarRecord {                                                                                     \
        N, PRICE, &M::upgradeCost_car_##N,                                                          \
            {&M::car_##N##_speed_upgrade_value, &M::car_##N##_acc_upgrade_value,                    \
             &M::car_##N##_handling_upgrade_value, &M::car_##N##_fuel_upgrade_value},               \
            &P::car_##N##_owned, &P::car_##N##_CurrentColor,                                        \
            {&P::car_##N##_Upgrade_Speed, &P::car_##N##_Upgrade_Acceleration,                       \
             &P::car_##N##_Upgrade_Handling, &P::car_##N##_Upgrade_Fuel},                           \
            &P::car_##N##_Upgrade_Turbo, &P::car_##N##_Upgrade_Nos,                                 \
            {&D::car_##N##_Upgrade_Speed, &D::car_##N##_Upgrade_Acceleration,                       \
             &D::car_##N##_Upgrade_Handling, &D::car_##N##_Upgrade_Fuel},                           \
            &C::car_##N##_body,                                                                     \
            {&C::car##N##_BlackMat, &C::car##N##_WhiteMat, &C::car##N##_BlueMat,                    \
             &C::car##N##_GreenMat, &C::car##N##_RedMat, &C::car##N##_YellowMat,                    \
             &C::car##N##_PurpleMat, &C::car##N##_ChromeMat},                                       \
            LOOK                                                                                    \
    }

// Looks: name, length, width, height, wheel radius, mass, then the silhouette:
// {class, clearance, nose, belt, tail, windscreen, roof front, roof back, rear glass,
// roof width, doors, wing, roof spoiler, scoop, flare, roof rails, side intakes, lamps,
// tail bar}. Presence grows with the price: small tall hatchbacks at the bottom, long,
// low and wide cars with wings at the top. The sizes are also the driven car's body, so
// the looks are told apart by the silhouette's shares and parts, not by resizing.
const std::array<CarRecord, 11> kCars = {{
    FUELRUN_CAR(1, nullptr, (CarLook{"Pebble", 3.7f, 1.65f, 1.45f, 0.30f, 1050,
        {"hatchback", 0.17f, 0.50f, 0.58f, 0.58f, 0.17f, 0.34f, 0.87f, 0.97f, 0.84f, 4, 0, 0, 0, 0, false, false, 0, false}})),
    FUELRUN_CAR(4, &M::value_car4, (CarLook{"Stinger", 4.5f, 1.95f, 1.15f, 0.36f, 1450,
        {"sports car", 0.13f, 0.40f, 0.62f, 0.60f, 0.40f, 0.58f, 0.74f, 0.86f, 0.74f, 2, 0.16f, 0, 0, 0.03f, false, false, 1, false}})),
    FUELRUN_CAR(8, &M::value_car8, (CarLook{"Courier", 4.0f, 1.70f, 1.50f, 0.31f, 1150,
        {"estate", 0.17f, 0.42f, 0.55f, 0.55f, 0.30f, 0.46f, 0.95f, 0.99f, 0.86f, 4, 0, 0, 0, 0, true, false, 0, true}})),
    FUELRUN_CAR(9, &M::value_car9, (CarLook{"Vortex", 4.4f, 1.90f, 1.20f, 0.35f, 1400,
        {"coupe", 0.14f, 0.46f, 0.60f, 0.60f, 0.35f, 0.52f, 0.66f, 0.77f, 0.78f, 2, 0, 0, 0, 0.02f, false, false, 0, false}})),
    FUELRUN_CAR(10, &M::value_car10, (CarLook{"Ranger", 4.6f, 1.90f, 1.70f, 0.40f, 1800,
        {"SUV", 0.26f, 0.56f, 0.62f, 0.62f, 0.27f, 0.40f, 0.93f, 0.99f, 0.86f, 4, 0, 0, 0, 0.05f, true, false, 0, false}})),
    FUELRUN_CAR(11, &M::value_car11, (CarLook{"Phantom", 4.7f, 2.00f, 1.10f, 0.37f, 1500,
        {"hypercar", 0.11f, 0.32f, 0.60f, 0.62f, 0.24f, 0.44f, 0.60f, 0.78f, 0.70f, 2, 0.30f, 0, 0, 0.05f, false, true, 1, true}})),
    FUELRUN_CAR(21, &M::value_car21, (CarLook{"Sprite", 3.9f, 1.72f, 1.38f, 0.32f, 1150,
        {"hot hatch", 0.15f, 0.42f, 0.58f, 0.58f, 0.27f, 0.47f, 0.80f, 0.93f, 0.76f, 2, 0, 0.09f, 0, 0.06f, false, true, 1, false}})),
    FUELRUN_CAR(23, &M::value_car23, (CarLook{"Metro", 4.3f, 1.78f, 1.42f, 0.33f, 1300,
        {"saloon", 0.16f, 0.46f, 0.56f, 0.56f, 0.29f, 0.45f, 0.66f, 0.80f, 0.80f, 4, 0, 0, 0, 0, false, false, 0, false}})),
    FUELRUN_CAR(29, &M::value_car29, (CarLook{"Tempest", 4.6f, 1.98f, 1.14f, 0.37f, 1480,
        {"supercar", 0.12f, 0.36f, 0.62f, 0.62f, 0.22f, 0.42f, 0.62f, 0.82f, 0.72f, 2, 0.20f, 0, 0, 0.04f, false, true, 1, false}})),
    FUELRUN_CAR(46, &M::value_car46, (CarLook{"Brawler", 4.7f, 1.88f, 1.32f, 0.35f, 1600,
        {"muscle car", 0.15f, 0.52f, 0.58f, 0.56f, 0.40f, 0.55f, 0.76f, 0.90f, 0.80f, 2, 0, 0, 0.07f, 0.05f, false, false, 2, false}})),
    FUELRUN_CAR(57, &M::value_car57, (CarLook{"Falcon", 4.5f, 1.93f, 1.18f, 0.36f, 1420,
        {"grand tourer", 0.13f, 0.42f, 0.58f, 0.50f, 0.50f, 0.64f, 0.75f, 0.97f, 0.76f, 2, 0, 0.03f, 0, 0.03f, false, false, 1, true}})),
}};
#undef FUELRUN_CAR
}  // namespace

const std::array<CarRecord, 11>& Cars() { return kCars; }

const CarRecord* FindCar(int carNumber) {
    // The numbers have gaps (1, 4, 8, ...), so a car number is not an index into the array and has
    // to be searched for. The pointer returned refers to the table itself, so callers must not
    // free it.
    for (const auto& c : kCars)
        if (c.number == carNumber) return &c;
    return nullptr;
}

int StatLevel(const CarRecord& car, const Player& player, const CarUpgradeManager& catalogue, Stat stat) {
    // The Stat value is used directly as the index, so the enum's order must match the order of
    // statTables and stats in the macro above: speed, acceleration, handling, fuel.
    const StatTable& table = catalogue.*car.statTables[static_cast<int>(stat)];
    std::int32_t value = player.*car.stats[static_cast<int>(stat)];
    for (int k = 0; k < 4; ++k)
        if (table[k] == value) return k;
    // Kept apart from level 0, so that NextStatLevel can tell a value outside the table from a
    // stat that was never upgraded.
    return -1;
}

int NextStatLevel(const CarRecord& car, const Player& player, const CarUpgradeManager& catalogue, Stat stat) {
    const int level = StatLevel(car, player, catalogue, stat);
    // Level 0 gives 1, the first purchase; level 3 gives 4, which is no index into the table but
    // means that nothing is left to buy.
    if (level >= 0) return level + 1;
    // A value in no entry (an old or edited save): the first level that improves on it.
    const StatTable& table = catalogue.*car.statTables[static_cast<int>(stat)];
    const std::int32_t value = player.*car.stats[static_cast<int>(stat)];
    // A table may improve upwards or downwards, and its two ends decide which; equal ends count as
    // rising.
    const bool rising = table[3] >= table[0];
    // Starts at 1 because level 0 is never bought. With a table of 10, 20, 30, 40 a value of 25
    // gives level 2 (30 is the first above it), and 5 gives level 1. With 40, 30, 20, 10 the value
    // 25 also gives 2, since 20 is the first below it.
    for (int k = 1; k < 4; ++k)
        if (rising ? table[k] > value : table[k] < value) return k;
    // The value is already as good as the top level or better, such as 45 in a table that ends at
    // 40.
    return 4;
}

}  // namespace fuelrun
