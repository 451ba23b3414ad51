// The car's sound decisions as numbers: what the engine, the tyres, a hit and the
// siren sound like for given revs, load, slip, impulse and distance.
#include <gtest/gtest.h>

#include "platform/vehicle/car_sound_model.h"

namespace {
namespace cs = platform::car_sound;

cs::EngineState Running(float rpm, float throttle) {
    cs::EngineState s;
    s.running = true;
    s.rpm = rpm;
    s.throttle = throttle;
    return s;
}

TEST(CarSoundModel, EngineFollowsRevsAndLoad) {
    struct Case {
        const char* what;
        cs::EngineState state;
        bool loaded, lifted;
    } cases[] = {
        {"idle at standstill: the lifted loop alone", Running(800, 0), false, true},
        {"full throttle: the loaded loop alone", Running(5000, 1), true, false},
        {"part throttle: both", Running(3000, 0.5f), true, true},
        {"key off: nothing", cs::EngineState{}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cs::EngineVoice v = cs::Engine(c.state);
        EXPECT_EQ(v.loaded > 0, c.loaded);
        EXPECT_EQ(v.lifted > 0, c.lifted);
    }
    // The pitch is a straight line in the revs, and the loop's own speed at its revs.
    EXPECT_FLOAT_EQ(cs::EnginePitch(cs::kLoopRpm), 1.0f);
    float a = cs::EnginePitch(1000), b = cs::EnginePitch(3000), c = cs::EnginePitch(5000);
    EXPECT_NEAR(c - b, b - a, 1e-5f);
    EXPECT_GT(a, 0.4f) << "an idle stays within hearing";
    EXPECT_GT(cs::Engine(Running(6000, 1)).loaded, cs::Engine(Running(2000, 1)).loaded) << "louder with the revs";
    EXPECT_GT(cs::Engine(Running(3000, 1)).loaded + cs::Engine(Running(3000, 1)).lifted,
              cs::Engine(Running(3000, 0)).loaded + cs::Engine(Running(3000, 0)).lifted)
        << "louder under load";
}

TEST(CarSoundModel, AGearChangeDipsAndRecoversAndTheLimiterStutters) {
    cs::EngineState s = Running(4000, 1);
    float steady = cs::Engine(s).loaded;
    s.sinceShift = 0;
    float during = cs::Engine(s).loaded;
    s.sinceShift = cs::kShiftDip;
    EXPECT_LT(during, 0.6f * steady);
    EXPECT_FLOAT_EQ(cs::Engine(s).loaded, steady) << "recovered once the clutch is out";

    cs::EngineState limit = Running(7000, 1);
    float lowest = 1e9f, highest = 0;
    for (int i = 0; i < 20; ++i) {
        limit.time = i / (cs::kLimiterHz * 10.0);
        float g = cs::Engine(limit).loaded;
        lowest = std::min(lowest, g), highest = std::max(highest, g);
    }
    EXPECT_LT(lowest, 0.6f * highest) << "the spark is cut";
    EXPECT_EQ(cs::Turbo(false, Running(6000, 1)).gain, 0.0f) << "no whistle without the turbo";
    EXPECT_GT(cs::Turbo(true, Running(6000, 1)).gain, cs::Turbo(true, Running(2000, 1)).gain);
    EXPECT_EQ(cs::Nitro(true, false), 0.0f);
}

TEST(CarSoundModel, TyresHitsAndTheSiren) {
    EXPECT_EQ(cs::Tyres(0.02f, 30, false).squeal, 0.0f) << "a straight cruise";
    EXPECT_EQ(cs::Tyres(0.02f, 30, false).scrub, 0.0f);
    EXPECT_EQ(cs::Tyres(0.9f, 0.5f, true).squeal, 0.0f) << "standing still";
    EXPECT_GT(cs::Tyres(0.9f, 15, true).squeal, cs::Tyres(0.9f, 15, false).squeal) << "louder with the handbrake";
    EXPECT_GT(cs::Tyres(0.3f, 15, false).scrub, 0.0f) << "a scrub before a squeal";

    struct Case {
        float impulse;
        bool heard, crunch;
    } hits[] = {{300, false, false}, {1200, true, false}, {5000, true, true}, {40000, true, true}};
    float last = 0;
    for (const Case& c : hits) {
        SCOPED_TRACE(c.impulse);
        cs::Impact i = cs::Hit(c.impulse);
        EXPECT_EQ(i.heard, c.heard);
        EXPECT_EQ(i.crunch, c.crunch);
        EXPECT_GE(i.gain, last) << "never quieter for a harder hit";
        last = i.gain;
    }
    EXPECT_EQ(cs::ScrapeGain(false, 20), 0.0f) << "nothing along the flanks";
    EXPECT_GT(cs::ScrapeGain(true, 20), cs::ScrapeGain(true, 3)) << "louder the faster it rubs";

    EXPECT_TRUE(cs::SirenHeard(true, true, 100));
    EXPECT_FALSE(cs::SirenHeard(false, true, 100)) << "waiting to set off";
    EXPECT_FALSE(cs::SirenHeard(true, true, cs::kSirenRange + 1)) << "too far off to matter";
}

}  // namespace
