// The police's tactics on numbers: who does which job, where a ram is aimed and which
// way it spins the player's car, where the cars stand to box it in, and the junction
// a cut-off car races for.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/traffic/police_tactics.h"
#include "platform/traffic/road_network.h"

namespace {
using platform::PoliceRole;
using platform::PoliceTactics;

TEST(PoliceTactics, OneChasesTheOthersTakeTurnsToCutOffAndThreeBoxInASlowCar) {
    struct Case {
        int rank, count;
        float slowFor;  // seconds the player has been slow
        PoliceRole role;
    } cases[] = {
        {0, 1, 0, PoliceRole::Chase},   {0, 1, 9, PoliceRole::Chase},   // alone it never boxes
        {0, 2, 9, PoliceRole::Chase},   {1, 2, 0, PoliceRole::CutOff},  {2, 4, 0, PoliceRole::Chase},
        {3, 4, 0, PoliceRole::CutOff},  {0, 3, 3, PoliceRole::BoxIn},   {2, 3, 9, PoliceRole::BoxIn},
        {1, 3, 2.5f, PoliceRole::CutOff},  // slowed for a corner only
    };
    for (const Case& c : cases)
        EXPECT_EQ(PoliceTactics::ChooseRole(c.rank, c.count, c.slowFor), c.role)
            << c.rank << "/" << c.count << " slow " << c.slowFor << " s";
}

TEST(PoliceTactics, TheBoxSurroundsThePlayerOnFourSides) {
    engine::Vec3 at{100, 0, 50}, forward{0, 0, 1};
    engine::Vec3 slots[4];
    for (int r = 0; r < 4; ++r) slots[r] = PoliceTactics::BoxSlot(r, at, forward);
    EXPECT_LT(slots[0].z, at.z);  // behind
    EXPECT_GT(slots[1].z, at.z);  // ahead
    EXPECT_LT(slots[2].x, at.x);  // left
    EXPECT_GT(slots[3].x, at.x);  // right
    for (auto& s : slots) EXPECT_GT(Distance(s, at), 3.0f) << "clear of the car";
}

TEST(PoliceTactics, ARamIsOnlyAtSpeedAndFromBesideOrBehind) {
    engine::Vec3 player{0, 0, 0}, forward{0, 0, 1}, aim;
    struct Case {
        engine::Vec3 police;
        float policeKmh, playerKmh;
        bool ram;
        const char* fault;
    } cases[] = {
        {{3, 0, 0}, 90, 80, true, "alongside at speed"},
        {{0, 0, -8}, 90, 80, true, "close behind"},
        {{0, 0, -25}, 90, 80, false, "too far back: catch up first"},
        {{0, 0, 8}, 90, 80, false, "ahead of the player"},
        {{9, 0, 0}, 90, 80, false, "a lane too far across"},
        {{3, 0, 0}, 90, 20, false, "a slow player is boxed, not rammed"},
        {{3, 0, 0}, 20, 80, false, "a slow police car cannot ram"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PoliceTactics::RamAim(c.police, c.policeKmh, player, forward, c.playerKmh, aim), c.ram) << c.fault;
    ASSERT_TRUE(PoliceTactics::RamAim({-3, 0, -1}, 90, player, forward, 80, aim));
    EXPECT_LT(aim.z, 0) << "the rear quarter";
    EXPECT_LT(aim.x, 0) << "on the police car's side";
}

TEST(PoliceTactics, TheRamPushesAcrossAndSpinsTheTailAway) {
    engine::Vec3 player{0, 0, 0}, forward{0, 0, 1}, v{0, 0, 25};
    // From the left at the rear: pushed right, the tail swings right and the nose left.
    auto left = PoliceTactics::RamKick({-1.9f, 0, -1.5f}, {3, 0, 26}, player, forward, v);
    EXPECT_GT(left.push.x, 1.9f);
    EXPECT_NEAR(left.push.z, 0, 1e-4f);
    // The turn is the lever arm (behind) crossed with the push, about the upright only.
    EXPECT_GT(std::abs(left.spin.y), 1.3f);
    EXPECT_EQ(left.spin.x, 0);
    EXPECT_EQ(left.spin.z, 0);
    engine::Vec3 arm{0, 0, -1.5f};
    EXPECT_GT(Cross(arm, left.push).y * left.spin.y, 0) << "the way a blow there turns the car";
    auto right = PoliceTactics::RamKick({1.9f, 0, -1.5f}, {-3, 0, 26}, player, forward, v);
    EXPECT_LT(right.push.x, 0);
    EXPECT_LT(right.spin.y * left.spin.y, 0) << "mirrored";
    // Harder the faster it closes in, within bounds.
    auto hard = PoliceTactics::RamKick({-1.9f, 0, -1.5f}, {12, 0, 26}, player, forward, v);
    EXPECT_GT(hard.push.x, left.push.x);
    EXPECT_LE(hard.push.x, 5.0f);
}

TEST(PoliceTactics, TouchingIsTheBodiesMeeting) {
    engine::Vec3 player{0, 0, 0}, forward{1, 0, 0};
    EXPECT_TRUE(PoliceTactics::Touching({0, 0, 2.0f}, player, forward));    // side by side
    EXPECT_TRUE(PoliceTactics::Touching({-4.6f, 0, 0.5f}, player, forward));  // nose to tail
    EXPECT_FALSE(PoliceTactics::Touching({0, 0, 3.0f}, player, forward));
    EXPECT_FALSE(PoliceTactics::Touching({-6, 0, 0}, player, forward));
}

// A straight road of three lanes in a row, with junction connectors between them.
TEST(PoliceTactics, TheJunctionAheadIsTheEndOfThePlayersRoadOrTheNextOne) {
    platform::RoadNetwork roads;
    int a = roads.AddLane({{0, 0, 0}, {0, 0, 60}});
    int ab = roads.AddLane({{0, 0, 60}, {0, 0, 70}}, true);
    int b = roads.AddLane({{0, 0, 70}, {0, 0, 130}});
    int turn = roads.AddLane({{0, 0, 60}, {10, 0, 65}}, true);
    int side = roads.AddLane({{10, 0, 65}, {70, 0, 65}});
    roads.Connect(a, ab);
    roads.Connect(ab, b);
    roads.Connect(a, turn);
    roads.Connect(turn, side);
    engine::Vec3 j;
    ASSERT_TRUE(PoliceTactics::JunctionAhead(roads, {0, 0, 5}, {0, 0, 1}, 40, j));
    EXPECT_EQ(j, (engine::Vec3{0, 0, 60}));
    ASSERT_TRUE(PoliceTactics::JunctionAhead(roads, {0, 0, 40}, {0, 0, 1}, 40, j));
    EXPECT_EQ(j, (engine::Vec3{0, 0, 130})) << "too close: the one beyond, straight on";
    platform::RoadNetwork none;
    EXPECT_FALSE(PoliceTactics::JunctionAhead(none, {}, {0, 0, 1}, 40, j));
}

}  // namespace
