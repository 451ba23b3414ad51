// The nitro bottle: about 4 s of boost, about 20 s to refill while nitro is let go,
// and nothing at all while it is empty.
#include "vehicle_fixture.h"

namespace {

class NitroBottle : public VehicleFixture {
protected:
    platform::VehicleController* NitroCar() {
        carTemplate->nitro = true;
        carTemplate->maximumSpeed = 120;  // reached well within the runs below
        platform::VehicleController* car = Spawn();
        Seconds(0.5f);
        return car;
    }
};

TEST_F(NitroBottle, EmptiesInAboutFourSecondsAndRefillsInAboutTwenty) {
    struct Case {
        const char* what;
        float used, restAfter;  // seconds of nitro held with the throttle, then let go
        float atLeast, atMost;  // the bottle afterwards
    };
    const Case cases[] = {
        {"two seconds of use: about half left", 2, 0, 0.45f, 0.55f},
        {"three and a half seconds: nearly empty", 3.5f, 0, 0.05f, 0.16f},
        {"four and a half seconds: empty", 4.5f, 0, 0, 0},
        {"empty, then ten seconds let go: about half again", 4.5f, 10, 0.45f, 0.55f},
        {"empty, then nineteen seconds: nearly full", 4.5f, 19, 0.9f, 0.99f},
        {"empty, then twenty-one seconds: full", 4.5f, 21, 1, 1},
    };
    for (const Case& c : cases) {
        platform::VehicleController* car = NitroCar();
        Hold(c.used, 1, 0, 0, true);
        Seconds(c.restAfter);
        EXPECT_GE(car->nitroLevel(), c.atLeast) << c.what;
        EXPECT_LE(car->nitroLevel(), c.atMost) << c.what;
        engine.Destroy(&car->gameObject());
        Seconds(0.02f);
    }
}

TEST_F(NitroBottle, HeldOnAnEmptyBottleItDoesNothing) {
    platform::VehicleController* car = NitroCar();
    auto& in = platform::VehicleInput::Current();
    in.throttle = 1;
    in.nitro = true;
    float fastest = 0;
    bool boostAfterEmpty = false;
    for (int step = 0; step < 30 * 50; ++step) {
        Seconds(0.02f);
        if (step > 5 * 50) {
            fastest = std::max(fastest, car->speedKmh());
            boostAfterEmpty |= car->nitroActive();
        }
    }
    in.Clear();
    EXPECT_FALSE(boostAfterEmpty) << "the boost came back on an empty bottle";
    EXPECT_EQ(car->nitroLevel(), 0) << "held, it does not refill";
    EXPECT_LE(fastest, car->maximumSpeed + 1) << "faster than the car's top speed without nitro";
}

}  // namespace
