// The chase layer's loudness, from game time: up fast when the police close in,
// down slowly after an escape, never below its murmur or above full.
#include <gtest/gtest.h>

#include "chase/chase_music.h"

namespace {
float After(fuelrun::ChaseMusicLevel& level, bool pursued, float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) level.Step(pursued, 1.0f / 60);
    return level.level;
}
}  // namespace

TEST(ChaseMusicTest, RisesInPursuitAndSettlesAfterAnEscape) {
    using L = fuelrun::ChaseMusicLevel;
    L level;
    EXPECT_FLOAT_EQ(level.level, L::kCalm) << "a chase starts calm";
    EXPECT_FLOAT_EQ(After(level, false, 5), L::kCalm) << "and stays there without police";
    EXPECT_GT(After(level, true, 0.5f), 0.4f) << "the pursuit is heard within half a second";
    EXPECT_FLOAT_EQ(After(level, true, 1.5f), 1.0f) << "full, and no louder";
    EXPECT_GT(After(level, false, 2), 0.6f) << "a short break does not drop it";
    EXPECT_FLOAT_EQ(After(level, false, 6), L::kCalm) << "settled after a getaway";
    EXPECT_FLOAT_EQ(level.Step(true, 0), L::kCalm) << "a paused game changes nothing";
}
