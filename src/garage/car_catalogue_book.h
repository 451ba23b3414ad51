#pragma once
// The price and stat book of the eleven cars, as data. The catalogue component is
// built from it; the save tool's first-start record reads it without any scene.
#include <array>
#include <cstdint>

#include "garage/car_upgrade_manager.h"

namespace fuelrun {

constexpr int kBookStats = 4;  // speed, acceleration, handling, fuel

struct CatalogueEntry {
    int number;
    std::int32_t price;  // 0: not for sale
    Prices upgradeCost;
    std::array<StatTable, kBookStats> stats;  // speed, acceleration, handling, fuel
};

const std::array<CatalogueEntry, 11>& CatalogueBook();
// The car's entry, or nullptr for a number that is none of the eleven.
const CatalogueEntry* FindCatalogueEntry(int carNumber);

}  // namespace fuelrun
