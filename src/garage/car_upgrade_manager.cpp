#include "garage/car_upgrade_manager.h"

#include "engine/engine.h"
#include "garage/car_table.h"

namespace fuelrun {
namespace {
struct CatalogueEntry {
    int number;
    std::int32_t price;  // 0: not for sale
    Prices upgradeCost;
    std::array<StatTable, kStatCount> stats;  // speed, acceleration, handling, fuel
};

// The price and stat book. Each car's level 0 is the car as bought.
constexpr std::array<CatalogueEntry, 11> kBook = {{
    {1, 0, {5000, 7500, 11000, 15000, 10000},
     {{{160, 170, 180, 200}, {1800, 1900, 2100, 2200}, {2000, 2100, 2200, 2300}, {90, 100, 110, 120}}}},
    {4, 310000, {5500, 8250, 13500, 16500, 11000},
     {{{225, 235, 255, 275}, {2600, 2700, 2800, 2900}, {2700, 2800, 2900, 3000}, {230, 240, 250, 260}}}},
    {8, 35000, {6000, 9000, 15000, 18250, 12250},
     {{{160, 170, 180, 200}, {2100, 2200, 2300, 2400}, {2100, 2200, 2300, 2400}, {110, 120, 130, 140}}}},
    {9, 250000, {6750, 10000, 16500, 20000, 13500},
     {{{220, 230, 250, 270}, {2500, 2600, 2700, 2800}, {2600, 2700, 2800, 2900}, {180, 190, 200, 210}}}},
    {10, 200000, {7500, 11000, 18000, 22000, 14750},
     {{{210, 220, 240, 260}, {2400, 2500, 2600, 2700}, {2400, 2500, 2600, 2700}, {170, 180, 190, 200}}}},
    {11, 850000, {8000, 12000, 19750, 24250, 16250},
     {{{270, 290, 310, 330}, {2900, 3000, 3100, 3200}, {3000, 3100, 3300, 3400}, {280, 290, 300, 310}}}},
    {21, 55000, {9000, 13250, 21750, 26500, 17750},
     {{{170, 180, 190, 210}, {2200, 2300, 2400, 2500}, {2150, 2250, 2350, 2450}, {130, 140, 150, 160}}}},
    {23, 90000, {9750, 14750, 24000, 30000, 19500},
     {{{180, 190, 200, 220}, {2200, 2300, 2400, 2500}, {2300, 2400, 2500, 2600}, {140, 150, 160, 170}}}},
    {29, 650000, {10750, 16000, 26250, 32250, 21500},
     {{{250, 260, 280, 300}, {2800, 2900, 3000, 3100}, {2900, 3000, 3200, 3300}, {270, 280, 290, 300}}}},
    {46, 120000, {11750, 17750, 29000, 35250, 23500},
     {{{185, 195, 205, 225}, {2250, 2350, 2450, 2550}, {2400, 2500, 2600, 2700}, {170, 180, 190, 200}}}},
    {57, 500000, {13000, 19500, 32000, 39000, 26000},
     {{{240, 250, 270, 290}, {2700, 2800, 2900, 3000}, {2800, 2900, 3000, 3100}, {240, 250, 260, 270}}}},
}};
}  // namespace

CarUpgradeManager::CarUpgradeManager() {
    for (const auto& entry : kBook) {
        const CarRecord* car = FindCar(entry.number);
        if (!car) continue;
        if (car->price) this->*car->price = entry.price;
        this->*car->upgradeCost = entry.upgradeCost;
        for (int s = 0; s < kStatCount; ++s) this->*car->statTables[s] = entry.stats[s];
    }
}

CarUpgradeManager* CarUpgradeManager::Instance() {
    if (auto* existing = SingleInstance<CarUpgradeManager>::Instance()) return existing;
    return engine::Engine::Get().CreateObject("CarUpgradeManager")->AddComponent<CarUpgradeManager>();
}

}  // namespace fuelrun
