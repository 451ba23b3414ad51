// How hits, speed and wear read, on numbers: the shake and the sparks grow with the
// hit, only a big one flashes, driving hard is no hit, the speed lines keep to the
// high quality, and the marks of damage come in order and go with a repair.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/vehicle/impact_feel.h"

using platform::FeelOfImpact;

TEST(ImpactFeel, GrowsWithTheHit) {
    struct Case {
        float speedChange;  // m/s in one step
        float shakeAtLeast, shakeAtMost;
        bool sparks, flash;
    };
    const Case cases[] = {
        {0, 0, 0, false, false},
        {1.4f, 0, 0, false, false},        // a kerb: nothing
        {2.5f, 0.02f, 0.1f, false, false}, // a nudge: a tremor, no sparks
        {5, 0.15f, 0.25f, true, false},    // a scrape along a car
        {10, 0.4f, 0.5f, true, true},      // a wall at 36 km/h
        {41, 1, 1, true, true},            // a wall at 147 km/h
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, false, false},
        {-5, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedChange);
        platform::ImpactFeel f = FeelOfImpact(c.speedChange);
        EXPECT_GE(f.shake, c.shakeAtLeast);
        EXPECT_LE(f.shake, c.shakeAtMost);
        EXPECT_EQ(f.sparks > 0, c.sparks);
        EXPECT_EQ(f.flash > 0, c.flash);
    }
    // Harder is never less.
    platform::ImpactFeel last;
    for (float dv = 0; dv < 60; dv += 0.5f) {
        platform::ImpactFeel f = FeelOfImpact(dv);
        EXPECT_GE(f.shake, last.shake);
        EXPECT_GE(f.sparks, last.sparks);
        EXPECT_GE(f.flash, last.flash);
        EXPECT_LE(f.sparks, 90);
        EXPECT_LE(f.flash, 1);
        last = f;
    }
}

TEST(ImpactFeel, DrivingHardIsNoHit) {
    // The hardest braking over a slow frame changes the velocity a lot, and is no hit.
    EXPECT_EQ(platform::HitPart(1.4f, 0.1f), 0);
    EXPECT_EQ(FeelOfImpact(platform::HitPart(1.4f, 0.1f)).shake, 0);
    // A wall in one 60th of a second is nearly all hit.
    EXPECT_NEAR(platform::HitPart(20, 1.0f / 60), 19.75f, 1e-3f);
}

TEST(ImpactFeel, SpeedLinesAtHighQualityOnly) {
    struct Case {
        float kmh;
        bool nitro;
        int quality;
        bool effects;
        float atLeast, atMost;
    };
    const Case cases[] = {
        {95, false, 2, true, 0, 0},         // not fast enough
        {140, false, 2, true, 0.4f, 0.6f},
        {250, false, 2, true, 1, 1},
        {60, true, 2, true, 0.5f, 0.7f},    // the nitro shows even when slow
        {250, true, 1, true, 0, 0},         // optimum: none
        {250, true, 0, true, 0, 0},         // low: none
        {250, true, 2, false, 0, 0},        // the "no particle effects" switch
        {-140, false, 2, true, 0.4f, 0.6f}, // fast in reverse too
    };
    for (const Case& c : cases) {
        float s = platform::SpeedLinesStrength(c.kmh, c.nitro, c.quality, c.effects);
        EXPECT_GE(s, c.atLeast) << c.kmh << " km/h, quality " << c.quality;
        EXPECT_LE(s, c.atMost) << c.kmh << " km/h, quality " << c.quality;
    }
}

TEST(ImpactFeel, DamageMarksComeInOrderAndARepairClearsThem) {
    struct Case {
        float level;
        int dents;
        bool leftLamp, rightLamp, tail, bumper;
    };
    const Case cases[] = {
        {0, 0, false, false, false, false},    {0.05f, 0, false, false, false, false},
        {0.15f, 1, false, false, false, false}, {0.4f, 4, true, false, false, false},
        {0.55f, 5, true, false, true, true},    {0.8f, 6, true, true, true, true},
        {1.5f, 6, true, true, true, true},      {std::nanf(""), 0, false, false, false, false},
    };
    float lastDroop = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        platform::DamageLook d = platform::DamageLookFor(c.level);
        EXPECT_EQ(d.dents, c.dents);
        EXPECT_EQ(d.headlampBroken[0], c.leftLamp);
        EXPECT_EQ(d.headlampBroken[1], c.rightLamp);
        EXPECT_EQ(d.tailLampBroken, c.tail);
        EXPECT_EQ(d.bumperDroopDegrees > 0, c.bumper);
        if (c.bumper) {
            EXPECT_GE(d.bumperDroopDegrees, lastDroop) << "it hangs lower as it wears";
            lastDroop = d.bumperDroopDegrees;
        }
    }
    EXPECT_LE(platform::DamageLookFor(1).bumperDroopDegrees, 35);
}
