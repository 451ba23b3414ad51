// A purchase is one save: killed at any write, the save file holds the money and
// the item both as before or both as after, for every kind of purchase.
#include <gtest/gtest.h>

#include <functional>

#include "engine/file_io.h"
#include "garage/car_table.h"
#include "profile/save_system.h"
#include "garage_session.h"

using namespace fuelrun;
using garage_testing::BrowseTo;
using garage_testing::GarageTest;

namespace {
// Every kind is played the same way: a first-start profile, the script with write failures armed,
// then itemGranted asked of what the save file holds and compared with whether the stored money
// changed.
struct PurchaseKind {
    const char* name;
    // Starts on the main panel. The upgrade and paint scripts do not browse, so they act on car 1,
    // the car a first-start profile opens on.
    std::string script;
    std::function<bool(const PlayerData&)> itemGranted;
};

const std::vector<PurchaseKind>& Kinds() {
    static const std::vector<PurchaseKind> kinds = {
        {"car", BrowseTo(8) + "press Button_PanelMain_BuyCar\n", [](const PlayerData& d) { return d.car_8_owned; }},
        {"stat upgrade", "press Button_PanelMain_UpgradeCar\npress Button_Upgrade_TopSpeed\n",
         [](const PlayerData& d) { return d.car_1_Upgrade_Speed != PlayerData::FirstStart().car_1_Upgrade_Speed; }},
        {"turbo", "press Button_PanelMain_UpgradeCar\npress Button_Upgrade_Turbo\n",
         [](const PlayerData& d) { return d.car_1_Upgrade_Turbo; }},
        {"nitro", "press Button_PanelMain_UpgradeCar\npress Button_Upgrade_Nitro\n",
         [](const PlayerData& d) { return d.car_1_Upgrade_Nos; }},
        {"paint", "press Button_PanelMain_Customizecolor\npress ChangeColor_Red\npress Apply_Color\n",
         [](const PlayerData& d) { return d.car_1_CurrentColor == "red"; }},
    };
    return kinds;
}
}  // namespace

TEST_F(GarageTest, AFailureAtAnyWriteOfAPurchaseLeavesMoneyAndItemTogether) {
    constexpr int kMoney = 2'000'000;
    for (const PurchaseKind& kind : Kinds()) {
        // With 0 the very first write fails and the old file stays. 1 and 2 let the purchase's
        // single write through, so the file must then hold the purchase.
        for (int writesBeforeTheKill : {0, 1, 2}) {
            SCOPED_TRACE(std::string(kind.name) + ", killed after " + std::to_string(writesBeforeTheKill) + " writes");
            WithProfile([](Player& p) {
                p.SetFirstStartValues();
                p.Money = kMoney;
            });
            // Armed only after WithProfile, whose own save has to reach the file first.
            engine::SetAtomicWriteFailureAfter(writesBeforeTheKill);
            EXPECT_PLAYS(kind.script);
            engine::SetAtomicWriteFailureAfter(-1);
            // Without this, a script that bought nothing would pass the round with 0 writes, as
            // money and item would both be unchanged.
            ASSERT_LT(player().Money, kMoney) << "the purchase went through in memory";

            const std::optional<PlayerData> stored = SaveSystem::LoadPlayer();
            ASSERT_TRUE(stored);
            const bool paid = stored->money != kMoney;
            EXPECT_EQ(paid, kind.itemGranted(*stored)) << "money " << stored->money;
            if (paid) {
                // The stored balance must be the one left in memory, not merely a different one.
                EXPECT_EQ(stored->money, player().Money);
            }
            // One save per purchase: the first write is the whole purchase.
            EXPECT_EQ(paid, writesBeforeTheKill > 0);
        }
    }
}
