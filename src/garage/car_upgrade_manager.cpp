/*
 * Copies the book into the catalogue's named fields through the car table's member pointers, and
 * creates the component when it is asked for and none exists.
 */
#include "garage/car_upgrade_manager.h"

#include "engine/engine.h"
#include "garage/car_catalogue_book.h"
#include "garage/car_table.h"

namespace fuelrun {

CarUpgradeManager::CarUpgradeManager() {
    for (const auto& entry : CatalogueBook()) {
        const CarRecord* car = FindCar(entry.number);
        if (!car) continue;
        if (car->price) this->*car->price = entry.price;
        this->*car->upgradeCost = entry.upgradeCost;
        for (int s = 0; s < kStatCount; ++s) this->*car->statTables[s] = entry.stats[s];
    }
}

CarUpgradeManager* CarUpgradeManager::Instance() {
    // The base class is named because a plain Instance() would call this function again without
    // end.
    if (auto* existing = SingleInstance<CarUpgradeManager>::Instance()) return existing;
    return engine::Engine::Get().CreateObject("CarUpgradeManager")->AddComponent<CarUpgradeManager>();
}

}  // namespace fuelrun
