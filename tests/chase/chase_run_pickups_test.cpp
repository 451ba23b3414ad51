// Fuel pickups: which one is shown next, what one pays, and collecting the shown one
// by driving through it in the game.
#include <map>
#include <set>

#include "chase/chasing_mode_manager.h"
#include "chase/gas_loot.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "platform/traffic/road_network.h"
#include "world_chase_session.h"

namespace {

// A chase manager with n bare pickups, in an engine of its own.
class PickupRotation : public ::testing::Test {
protected:
    // Wires a manager by hand, with no scene loaded. Its object is switched off before the
    // component is added, and the tests drive it purely through direct calls. All pickups start
    // hidden, so whatever Shown finds was switched on by NewGasLoot.
    void Build(int n) {
        engine::Log::SetEcho(false);
        engine::GameObject* o = engine.CreateObject("Chase");
        o->SetActive(false);
        chase = o->AddComponent<fuelrun::ChasingModeManager>();
        for (int i = 0; i < n; ++i) {
            engine::GameObject* loot = engine.CreateObject("Loot" + std::to_string(i));
            loot->SetActive(false);
            chase->gasLoots.push_back(loot);
        }
        chase->moneyText = engine.CreateObject("Money")->AddComponent<engine::Text>();
        chase->moneyAddText = engine.CreateObject("MoneyAdd")->AddComponent<engine::Text>();
        chase->moneyScoreTrigger = o->AddComponent<engine::Animator>();
    }
    // Gives the index of the shown pickup if exactly one is active. Otherwise the result is
    // negative and carries the count: none gives -100, two give -102. A check for at least 0
    // therefore catches both too few and too many.
    int Shown() const {
        int shown = -1, count = 0;
        for (size_t i = 0; i < chase->gasLoots.size(); ++i)
            if (chase->gasLoots[i]->activeSelf()) shown = static_cast<int>(i), ++count;
        return count == 1 ? shown : -100 - count;
    }

    // Owns the objects behind the raw pointers in this fixture. It shares its name with the
    // namespace, but a name before :: is looked up among namespaces and types, so engine::Text and
    // the like still resolve.
    engine::Engine engine;
    fuelrun::ChasingModeManager* chase = nullptr;
};

TEST_F(PickupRotation, FourPickupsNeverRepeatAndTheLastComesOnlyAfterTheOneBelowIt) {
    Build(4);
    std::set<int> firsts;
    std::map<int, std::set<int>> followers;
    // Fixed seeds make the run repeatable: 200 first draws and 2000 follow-up draws, enough to see
    // each allowed successor of a pickup turn up.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        // Index -1 matches no pickup, so nothing is ruled out as the previous one.
        chase->NewGasLoot(-1);
        int last = Shown();
        ASSERT_GE(last, 0);
        firsts.insert(last);
        for (int k = 0; k < 10; ++k) {
            chase->NewGasLoot(last);
            int now = Shown();
            ASSERT_GE(now, 0) << "exactly one pickup is shown";
            EXPECT_NE(now, last);
            EXPECT_EQ(chase->randomInt, now);
            followers[last].insert(now);
            last = now;
        }
    }
    // The last index, 3, is missing from the first draws, while each of the others does occur.
    EXPECT_EQ(firsts, (std::set<int>{0, 1, 2}));
    // Pickup 3 may follow 2 and no other. Indexing the map with a pickup that was not visited
    // would yield an empty set and pass here, whereas the check on 2 below needs a real visit.
    for (int from : {0, 1, 3}) EXPECT_EQ(followers[from].count(3), 0u) << "after " << from;
    EXPECT_EQ(followers[2].count(3), 1u);
}

TEST_F(PickupRotation, TwoPickupsStartAtTheFirstAndAlternate) {
    Build(2);
    // No seed is set because nothing is left to chance: the first draw leaves out the last index,
    // which leaves 0, and after that a pickup may not repeat, which leaves the other one.
    chase->NewGasLoot(-1);
    std::vector<int> shown{Shown()};
    for (int k = 0; k < 5; ++k) {
        chase->NewGasLoot(shown.back());
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1, 0, 1}));
}

TEST_F(PickupRotation, EachPickupAddsItsScoreToTheLabelAndTriggersTheAnimation) {
    Build(3);
    for (int i = 0; i < 3; ++i) chase->GetScore();
    // Three times 250. The label shows the running total as a bare number.
    EXPECT_EQ(chase->score, 750);
    EXPECT_EQ(chase->moneyText->text, "750");
    EXPECT_EQ(chase->moneyScoreTrigger->TriggerCount("AddPoint"), 3);
}

TEST(PickupFuel, TwentyMoreButNeverAboveTheTank) {
    struct Case {
        float level, capacity, after;
    };
    // 90 + 20 would be 110 and is cut to 100; 80 + 20 lands exactly on the limit; 79 ends at 99,
    // untouched by it. An empty tank gets the full 20 and a full one stays full.
    const Case cases[] = {{90, 100, 100}, {80, 100, 100}, {79, 100, 99}, {0, 100, 20}, {100, 100, 100}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(fuelrun::FuelAfterPickup(c.level, c.capacity), c.after) << "at " << c.level;
}

class PickupInGame : public play_testing::PlayTest {
protected:
    void SetUp() override {
        EnterMode(play_testing::kChaseDrive);
        // Lets the countdown pass, while the police are still waiting to set off.
        Seconds(2);
    }
    fuelrun::ChasingModeManager& chase() { return *fuelrun::ChasingModeManager::Instance(); }
    // Puts a car on the pickup shown now and lets the physics notice it.
    void DriveThrough(engine::GameObject& vehicle) {
        // Looked up on each call, because collecting a pickup changes randomInt; a second call
        // goes to the next pickup.
        engine::GameObject* loot = chase().gasLoots[chase().randomInt];
        vehicle.transform().SetPosition(loot->transform().position() + engine::Vec3{0, 0.3f, 0});
        Seconds(0.2f);
    }
};

TEST_F(PickupInGame, PickupsStandOnTheRoadsSpreadOverTheCity) {
    auto* roads = engine().FindComponent<platform::RoadNetwork>(true);
    ASSERT_NE(roads, nullptr);
    const auto& loots = chase().gasLoots;
    ASSERT_GE(loots.size(), 4u);
    for (size_t i = 0; i < loots.size(); ++i) {
        engine::Vec3 p = loots[i]->transform().position();
        EXPECT_LT(roads->Nearest(p).distance, 1.0f) << loots[i]->name() << " is on a lane";
        // Starting below i compares each pair once and no pickup with itself.
        for (size_t j = 0; j < i; ++j)
            EXPECT_GT(engine::Distance(p, loots[j]->transform().position()), 50) << i << " and " << j;
    }
}

TEST_F(PickupInGame, DrivingThroughTheShownPickupRefuelsScoresAndMovesIt) {
    car().fuelLevel = 30;
    int first = chase().randomInt;
    DriveThrough(car().gameObject());
    // 30 + 20, with a tolerance for what the engine burns during the 0.2 s drive.
    EXPECT_NEAR(car().fuelLevel, 50, 0.5f);
    EXPECT_EQ(chase().score, 250);
    EXPECT_NE(chase().randomInt, first);
    EXPECT_FALSE(chase().gasLoots[first]->activeSelf());
    EXPECT_PLAYS("expect text ChaseScore 250\n");

    // Leaves room for 5, so the 20 from the next pickup is cut off at the tank's capacity. The
    // score still grows by the full 250.
    car().fuelLevel = car().fuelTankCapacity - 5;
    DriveThrough(car().gameObject());
    EXPECT_NEAR(car().fuelLevel, car().fuelTankCapacity, 0.5f);  // less what the engine burnt since
    EXPECT_PLAYS("expect text ChaseScore 500\n");
}

TEST_F(PickupInGame, ThePoliceCarPassesThroughAPickupWithoutEffect) {
    engine::GameObject* police = engine().FindAny("PoliceCar");
    ASSERT_NE(police, nullptr);
    int shown = chase().randomInt;
    float fuel = car().fuelLevel;
    DriveThrough(*police);
    EXPECT_EQ(chase().score, 0);
    EXPECT_EQ(chase().randomInt, shown);
    EXPECT_TRUE(chase().gasLoots[shown]->activeSelf());
    // Burning may lower the level, but a refuel by mistake would lift it above the earlier
    // reading.
    EXPECT_LE(car().fuelLevel, fuel);
}

}  // namespace
