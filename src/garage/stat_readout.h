#pragma once
// The shop's numbers as a player reads them: the top speed in the chosen unit, the
// fuel as the tank's litres, acceleration and handling as a word on their bar, what
// the next level of a stat adds, and how a locked car compares with the best car the
// player owns. Words and numbers only; what is charged or stored never comes from here.
#include <cstdint>
#include <string>

#include "garage/car_table.h"
#include "platform/vehicle_settings.h"

namespace fuelrun {

// What a bar of each stat means, in a line under its name.
const char* StatMeaning(Stat stat);

// A stat's value for its read-out: "160 km/h", "99 mph", "90 L"; acceleration and
// handling as a word for where the value lies in the game's range ("Lively").
std::string StatReadout(Stat stat, std::int32_t value, platform::SpeedUnit unit);

// What raising a stat from one value to the next adds: "+10 km/h", "+6 mph",
// "+10 L", "+6 %"; "" when the values are equal.
std::string StatGainText(Stat stat, std::int32_t from, std::int32_t to, platform::SpeedUnit unit);

enum class Compared { Worse = -1, Same = 0, Better = 1 };
// A locked car's stat against the same stat of the car the player owns: higher is
// better for every stat.
Compared CompareStat(std::int32_t locked, std::int32_t owned);
// "+65 km/h", "-10 L", "SAME" for the comparison row.
std::string ComparisonText(Stat stat, std::int32_t locked, std::int32_t owned, platform::SpeedUnit unit);

// The owned car with the best stats as they stand now (each stat's share of the
// bars' range, summed), or nullptr when none is owned.
const CarRecord* BestOwnedCar(const Player& player);

// Every stat's bar runs from nothing to a little above the best car's best, so each
// bar shows its share.
float StatBarMax(Stat stat);

}  // namespace fuelrun
