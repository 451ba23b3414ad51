// Suspension tuning as the driver feels it: camber changes how hard the tyres grip in
// a turn, and even the shortest travel keeps the body off the road.
#include <cmath>

#include "vehicle_fixture.h"

using namespace engine;
using platform::VehicleController;

namespace {

class TuningTest : public VehicleFixture {
protected:
    struct Turn {
        float speedKmh;
        float yawDegrees;  // turned after the run
    };
    // Up to speed in a straight line, then full lock with the throttle open.
    Turn FastTurn(float camber, int slot) {
        VehicleController* car = Spawn({slot * 80.0f, 0, 0});
        car->SetFrontCambers(camber);
        car->SetRearCambers(camber);
        Seconds(0.5f);
        Hold(4, 1);
        Hold(2.5f, 1, 0, 1);
        Turn t{car->speedKmh(), car->transform().rotation().Yaw()};
        engine.Destroy(&car->gameObject());
        Seconds(0.02f);
        return t;
    }
};

class CamberTest : public TuningTest, public ::testing::WithParamInterface<platform::HandlingPreset> {};

TEST_P(CamberTest, PlusTenZeroAndMinusTenDriveTheSameTurnDifferently) {
    platform::VehicleSettings::Get().handling = GetParam();
    Turn out = FastTurn(10, 0), flat = FastTurn(0, 1), in = FastTurn(-10, 2);
    // Each camber drives the turn differently, by speed or by how far the car turned.
    auto differ = [](Turn a, Turn b) {
        return std::abs(a.speedKmh - b.speedKmh) > 0.5f ||
               std::abs(std::remainder(a.yawDegrees - b.yawDegrees, 360.0f)) > 2;
    };
    auto show = [](Turn t) { return std::to_string(t.speedKmh) + " km/h " + std::to_string(t.yawDegrees) + " deg"; };
    EXPECT_TRUE(differ(out, flat)) << "+10: " << show(out) << ", 0: " << show(flat);
    EXPECT_TRUE(differ(in, flat)) << "-10: " << show(in) << ", 0: " << show(flat);
    EXPECT_TRUE(differ(in, out)) << "-10: " << show(in) << ", +10: " << show(out);
    // Leaning the tyres out loses the most grip: the turn costs the most speed.
    EXPECT_LT(out.speedKmh, std::min(flat.speedKmh, in.speedKmh));
}

INSTANTIATE_TEST_SUITE_P(Presets, CamberTest,
                         ::testing::Values(platform::HandlingPreset::Simulator, platform::HandlingPreset::SemiArcade));

struct TravelCase {
    float travel;
};

class TravelTest : public VehicleFixture, public ::testing::WithParamInterface<TravelCase> {};

// The same straight run from a standstill: the body never touches the road, and the
// car is as quick as on its own travel.
TEST_P(TravelTest, BodyStaysOffTheRoadAtEveryTravel) {
    auto run = [&](float travel, float x) {
        VehicleController* car = Spawn({x, 0, 0});
        car->SetFrontSuspensionDistances(travel);
        car->SetRearSuspensionDistances(travel);
        Seconds(1);
        float lowest = 1e9f;
        auto& in = platform::VehicleInput::Current();
        in.throttle = 1;
        for (int i = 0; i < 375; ++i) {
            engine.Frame(0.02f);
            // The body's underside: the car's origin plus the clearance, on a flat road.
            lowest = std::min(lowest, car->transform().position().y + platform::kCarClearance);
        }
        in.Clear();
        float kmh = car->speedKmh();
        engine.Destroy(&car->gameObject());
        Seconds(0.02f);
        return std::pair{kmh, lowest};
    };
    auto [standard, standardLow] = run(0.2f, 0);
    auto [kmh, lowest] = run(GetParam().travel, 80);
    EXPECT_GT(lowest, 0.15f) << "travel " << GetParam().travel;
    EXPECT_NEAR(kmh, standard, standard * 0.05f) << "travel " << GetParam().travel;
}

INSTANTIATE_TEST_SUITE_P(Travels, TravelTest, ::testing::Values(TravelCase{0.05f}, TravelCase{0.1f}, TravelCase{0.5f}));

}  // namespace
