// The manual gearbox's rev counter: lamps with the revs, the shift light near the top.
#include <gtest/gtest.h>

#include <cmath>

#include "drive/rev_counter.h"

using fuelrun::RevCounter;

TEST(RevCounterReading, LightsTheShiftLightNearTheTopAndFlashesAtTheLimiter) {
    struct Case {
        float rpm;
        float share;
        bool shiftUp, limiter;
        const char* fault;
    };
    const Case cases[] = {
        {800, 0, false, false, "idle lights nothing"},
        {3900, 0.5f, false, false, "half way is half the lamps"},
        {6400, 0.9032f, true, false, "near the top asks for the next gear"},
        {7000, 1, true, true, "the limiter flashes"},
        {9000, 1, true, true, "past the limiter stays full"},
        {NAN, 0, false, false, "a broken reading shows dark"},
    };
    for (const Case& c : cases) {
        auto r = RevCounter::Read(c.rpm, 800, 7000);
        EXPECT_NEAR(r.share, c.share, 1e-3) << c.fault;
        EXPECT_EQ(r.shiftUp, c.shiftUp) << c.fault;
        EXPECT_EQ(r.limiter, c.limiter) << c.fault;
    }
    EXPECT_FALSE(RevCounter::Read(3000, 800, 800).shiftUp) << "no range: dark";
}
