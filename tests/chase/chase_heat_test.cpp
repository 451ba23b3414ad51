// The heat and the break-away, on numbers: how the heat rises with pursuit and score
// and cools while the player is lost, how many police cars each level calls for, and
// when the police lose the player and find it again.
#include <gtest/gtest.h>

#include <algorithm>

#include "chase/break_away_watch.h"
#include "chase/chase_heat.h"
#include "chase/roadblock_layout.h"

namespace {
using fuelrun::BreakAwayWatch;
using fuelrun::ChaseHeat;

// Runs the heat for `seconds` in 0.02 s steps.
void Heat(ChaseHeat& heat, float seconds, bool lost, int score) {
    for (int i = 0; i < std::max(1, int(seconds * 50 + 0.5f)); ++i) heat.Step(0.02f, !lost, lost, score);
}

constexpr float kLevel = ChaseHeat::kPursuitSecondsPerLevel;
constexpr int kScore = int(ChaseHeat::kScorePerLevel);

TEST(ChaseHeat, RisesWithTimeInPursuitAndWithTheScore) {
    struct Case {
        float pursuit;
        int score;
        int level;
        const char* fault;
    } cases[] = {
        {0, 0, 1, "a chase starts at heat 1"},
        {kLevel - 1, 0, 1, "a level takes its time in pursuit"},
        {kLevel + 1, 0, 2, "which adds a level"},
        {2 * kLevel + 1, 0, 3, ""},
        {1, kScore, 2, "eight pickups add a level"},
        {kLevel + 1, kScore, 3, "time and score add up"},
        {20 * kLevel, 0, 5, "the heat stops at the top level"},
        {0, 50 * kScore, 5, "so does a huge score"},
    };
    for (const Case& c : cases) {
        ChaseHeat heat;
        Heat(heat, c.pursuit, false, c.score);
        EXPECT_EQ(heat.level(), c.level) << c.pursuit << " s, score " << c.score << ": " << c.fault;
    }
}

TEST(ChaseHeat, CallsForOneToFourPoliceAndRoadblocksAtTheTop) {
    const int police[] = {1, 1, 2, 3, 4, 4, 4};  // levels 0 .. 6, out of range clamped
    for (int level = 0; level <= 6; ++level) EXPECT_EQ(ChaseHeat::PoliceFor(level), police[level]) << level;
    ChaseHeat heat;
    Heat(heat, 3 * kLevel - 2, false, 0);
    EXPECT_EQ(heat.level(), 3);
    EXPECT_FALSE(heat.roadblocks());
    Heat(heat, 4, false, 0);
    EXPECT_EQ(heat.level(), 4);
    EXPECT_TRUE(heat.roadblocks());
}

TEST(ChaseHeat, CoolsSlowlyWhileLostAndKeepsTheHighestLevel) {
    ChaseHeat heat;
    Heat(heat, 10, false, 2 * kScore);  // heat 3
    ASSERT_EQ(heat.level(), 3);
    Heat(heat, 4, true, 2 * kScore);  // a level takes 40 s to cool; the score held counts once
    EXPECT_EQ(heat.level(), 3);
    Heat(heat, 10, true, 2 * kScore);
    EXPECT_EQ(heat.level(), 2);
    Heat(heat, 200, true, 2 * kScore);
    EXPECT_EQ(heat.level(), 1) << "never below the first level";
    EXPECT_EQ(heat.highestLevel(), 3);
    Heat(heat, 1, false, 2 * kScore + 250);  // a pickup while the chase is on again
    EXPECT_EQ(heat.level(), 1);
    EXPECT_GT(heat.value(), 250 / ChaseHeat::kScorePerLevel);
}

TEST(BreakAwayWatch, LostAfterEightSecondsUnseenAndFarFromEveryPoliceCar) {
    struct Case {
        bool seen;
        float nearest;
        float seconds;
        bool lost;
        const char* fault;
    } cases[] = {
        {false, 130, 7.9f, false, "not before 8 s"},
        {false, 130, 8.1f, true, "unseen and far for 8 s is lost"},
        {true, 300, 60, false, "seen from afar is not lost"},
        {false, 119, 60, false, "a police car within 120 m is not shaken off"},
    };
    for (const Case& c : cases) {
        BreakAwayWatch watch;
        for (int i = 0; i < int(c.seconds * 50 + 0.5f); ++i) watch.Step(0.02f, c.seen, c.nearest, {});
        EXPECT_EQ(watch.lost(), c.lost) << c.fault;
    }
}

TEST(BreakAwayWatch, TellsLostAndSpottedOnceEachAndKeepsTheLastSeenSpot) {
    BreakAwayWatch watch;
    watch.Reset({0, 0, 0});
    EXPECT_EQ(watch.Step(0.02f, true, 50, {10, 0, 0}), BreakAwayWatch::Change::None);
    int lostTold = 0;
    for (int i = 0; i < 500; ++i)
        lostTold += watch.Step(0.02f, false, 200, {float(20 + i), 0, 0}) == BreakAwayWatch::Change::Lost;
    EXPECT_EQ(lostTold, 1);
    EXPECT_EQ(watch.lastSeen(), (engine::Vec3{10, 0, 0})) << "where it was seen, not where it went";
    // A moment's glimpse resets the count: another 8 s are needed.
    EXPECT_EQ(watch.Step(0.02f, true, 200, {600, 0, 0}), BreakAwayWatch::Change::Spotted);
    EXPECT_EQ(watch.Step(0.02f, true, 200, {600, 0, 0}), BreakAwayWatch::Change::None);
    EXPECT_FALSE(watch.lost());
    EXPECT_EQ(watch.lastSeen(), (engine::Vec3{600, 0, 0}));
    for (int i = 0; i < 350; ++i) watch.Step(0.02f, false, 200, {});
    EXPECT_FALSE(watch.lost());
}

TEST(RoadblockLayout, LeavesOneGapACarCanThreadAndCoversTheRest) {
    using fuelrun::RoadblockLayout;
    for (float width : {8.0f, 10.0f, 14.0f})
        for (float share : {0.0f, 0.3f, 0.999f, 1.5f}) {
            auto pieces = RoadblockLayout::Across(width, share);
            ASSERT_EQ(pieces.size(), 2u);
            float leftEdge = pieces[0].across - pieces[0].width / 2, gapFrom = pieces[0].across + pieces[0].width / 2;
            float gapTo = pieces[1].across - pieces[1].width / 2, rightEdge = pieces[1].across + pieces[1].width / 2;
            EXPECT_NEAR(leftEdge, -width / 2, 1e-4f) << "kerb to kerb";
            EXPECT_NEAR(rightEdge, width / 2, 1e-4f);
            EXPECT_NEAR(gapTo - gapFrom, RoadblockLayout::kGap, 1e-4f);
            EXPECT_GE(pieces[0].width, RoadblockLayout::kKerbClear - 1e-4f) << "the gap never lies on a kerb";
            EXPECT_GE(pieces[1].width, RoadblockLayout::kKerbClear - 1e-4f);
        }
    EXPECT_TRUE(RoadblockLayout::Across(4, 0.5f).empty()) << "no room for a gap";
}

}  // namespace
