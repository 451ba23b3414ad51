#pragma once
// The catalogue: the fixed price and stat book of the eleven cars. It never changes
// while the game runs and is not saved. One instance is built on first use, as a
// scene object, and goes with its scene; the next use builds an identical one.
#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/single_instance.h"

namespace fuelrun {

using Prices = std::array<std::int32_t, 5>;  // level 1, level 2, level 3, turbo, nitro
using StatTable = std::array<std::int32_t, 4>;  // the stat's value at levels 0..3

class CarUpgradeManager : public engine::Component, public engine::SingleInstance<CarUpgradeManager> {
public:
    CarUpgradeManager();

    // The catalogue, created in the running scene if there is none.
    static CarUpgradeManager* Instance();

    // Purchase prices (car 1 has none: every profile owns it).
    std::int32_t value_car4, value_car8, value_car9, value_car10, value_car11, value_car21, value_car23,
        value_car29, value_car46, value_car57;

    Prices upgradeCost_car_1, upgradeCost_car_4, upgradeCost_car_8, upgradeCost_car_9, upgradeCost_car_10,
        upgradeCost_car_11, upgradeCost_car_21, upgradeCost_car_23, upgradeCost_car_29, upgradeCost_car_46,
        upgradeCost_car_57;

#define FUELRUN_CAR_STAT_TABLES(N) \
    StatTable car_##N##_speed_upgrade_value, car_##N##_acc_upgrade_value, car_##N##_handling_upgrade_value, \
        car_##N##_fuel_upgrade_value;
    FUELRUN_CAR_STAT_TABLES(1)
    FUELRUN_CAR_STAT_TABLES(4)
    FUELRUN_CAR_STAT_TABLES(8)
    FUELRUN_CAR_STAT_TABLES(9)
    FUELRUN_CAR_STAT_TABLES(10)
    FUELRUN_CAR_STAT_TABLES(11)
    FUELRUN_CAR_STAT_TABLES(21)
    FUELRUN_CAR_STAT_TABLES(23)
    FUELRUN_CAR_STAT_TABLES(29)
    FUELRUN_CAR_STAT_TABLES(46)
    FUELRUN_CAR_STAT_TABLES(57)
#undef FUELRUN_CAR_STAT_TABLES
};

}  // namespace fuelrun
