// The price and stat book, reached through the car table.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/engine.h"
#include "garage/car_table.h"
#include "garage/car_upgrade_manager.h"
#include "profile/player_data.h"

using namespace fuelrun;

// The prices and stats are copied by value before the scene changes, so the comparison never reads
// through first once LoadSceneAsync and the following Frame have run. Nothing here requires the
// second pointer to differ from the first; only the contents are compared.
TEST(Catalogue, IsBuiltOnFirstUseAndRebuiltIdenticallyAfterASceneChange) {
    engine::Engine e;
    e.RegisterScene("A", [](engine::Engine&) {});
    CarUpgradeManager* first = CarUpgradeManager::Instance();
    ASSERT_NE(first, nullptr);
    const Prices before = first->upgradeCost_car_57;
    const StatTable speed = first->car_4_speed_upgrade_value;
    e.LoadSceneAsync("A");
    e.Frame(0.016f);
    CarUpgradeManager* second = CarUpgradeManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->upgradeCost_car_57, before);
    EXPECT_EQ(second->car_4_speed_upgrade_value, speed);
}

TEST(Catalogue, PricesAndTablesByCarNumber) {
    engine::Engine e;
    const CarUpgradeManager& book = *CarUpgradeManager::Instance();
    struct Case { int car; std::int32_t price; std::int32_t fullStat; std::int32_t extras; };
    // fullStat: levels 1..3 of one stat; extras: turbo + nitro.
    for (Case c : {Case{1, 0, 23500, 25000}, Case{8, 35000, 30000, 30500}, Case{23, 90000, 48500, 49500},
                   Case{57, 500000, 64500, 65000}, Case{11, 850000, 39750, 40500}}) {
        const CarRecord* car = FindCar(c.car);
        ASSERT_NE(car, nullptr);
        // The record holds a pointer to a member of the book, and it may be null: such a car has
        // no price, which counts as 0 here, as the case for car 1 expects.
        EXPECT_EQ(car->price ? book.*car->price : 0, c.price) << c.car;
        const Prices& p = book.*car->upgradeCost;
        EXPECT_EQ(p[0] + p[1] + p[2], c.fullStat) << c.car;
        EXPECT_EQ(p[3] + p[4], c.extras) << c.car;
    }
    // Car numbers are identifiers with gaps, not positions in the table, so a caller must be ready
    // for a null result.
    EXPECT_EQ(FindCar(2), nullptr);
    EXPECT_EQ(FindCar(0), nullptr);
}

TEST(Catalogue, EveryTableRisesStrictlyAndLevelZeroIsTheFirstStartValue) {
    engine::Engine e;
    const CarUpgradeManager& book = *CarUpgradeManager::Instance();
    const PlayerData first = PlayerData::FirstStart();
    for (const CarRecord& car : Cars())
        for (int s = 0; s < kStatCount; ++s) {
            // The same index s picks the stat in statTables and in savedStats, so both arrays must
            // list the stats in the same order.
            const StatTable& t = book.*car.statTables[s];
            // Equal neighbours fail too: each level has to improve on the one before, as in 160 <
            // 170 < 180 < 200.
            for (int k = 1; k < 4; ++k) EXPECT_LT(t[k - 1], t[k]) << car.number << " stat " << s;
            EXPECT_EQ(first.*car.savedStats[s], t[0]) << car.number << " stat " << s;
        }
    // The loop above would accept any rising table whose start matches the profile, so these two
    // pin actual numbers.
    EXPECT_EQ(book.car_1_speed_upgrade_value, (StatTable{160, 170, 180, 200}));
    EXPECT_EQ(book.car_1_fuel_upgrade_value, (StatTable{90, 100, 110, 120}));
}
