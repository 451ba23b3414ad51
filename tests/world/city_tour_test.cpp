// Five minutes round the city on the autopilot at 90 km/h among the traffic, one run
// for each seed: the car never meets the edge of the drivable area, passes through at
// least three quarters, and the camera stays clear of the buildings throughout. The
// script prints the readings scenarios are tuned from.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <iterator>

#include <map>
#include <set>
#include <sstream>

#include "app/script_driver.h"
#include "drive_session.h"
#include "engine/random.h"
#include "scenes/play/city_districts.h"

namespace {

// What the script's print lines wrote while `run` ran (they write to std::cout; the
// test framework's own capture of the process's output does not work under node).
std::string Printed(const std::function<void()>& run) {
    std::ostringstream out;
    std::streambuf* was = std::cout.rdbuf(out.rdbuf());
    run();
    std::cout.rdbuf(was);
    return out.str();
}

// A minute wandering where the junctions take it from the centre, then on to each
// other quarter's spot in turn: where a wander alone goes depends on the platform's
// arithmetic, and a loop round a few blocks would see one quarter for the whole drive.
std::string TourScript(int seconds) {
    const char* legs[] = {"autopilot 90", "autopilot 90 to Quarter_waterfront", "autopilot 90 to Quarter_residential",
                          "autopilot 90 to Quarter_ring"};
    const int legCount = int(std::size(legs));
    std::string s = drive_testing::DriveButtons(1) + "wait-until active TrafficModeGroup 5\n";
    for (int t = 0; t < seconds; ++t) {
        if (t % (seconds / legCount) == 0 && t / (seconds / legCount) < legCount)
            s += std::string(legs[t / (seconds / legCount)]) + "\n";
        s += "wait 1\nexpect camera-clear\nprint district\nprint position\n";
    }
    return s;
}

struct Tour {
    uint32_t seed;
    size_t leastQuarters;
};

class CityTour : public drive_testing::DriveTest, public ::testing::WithParamInterface<Tour> {};

TEST_P(CityTour, FiveMinutesAtNinetyNeverMeetTheEdgeAndSeeThreeQuarters) {
    engine::Random::InitState(GetParam().seed);
    app::CommandLine cl;
    cl.headless = true;
    cl.dataDir = dir.path();
    cl.seed = GetParam().seed;
    engine::Log::SetEcho(false);
    session = std::make_unique<app::GameSession>(cl);
    app::ScriptResult r;
    std::string printed = Printed([&] { r = Run("wait-until active panelMain\n" + TourScript(300)); });
    ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.why;

    const fuelrun::CityPlan* plan = fuelrun::SceneCityPlan(engine());
    ASSERT_NE(plan, nullptr);
    std::istringstream lines(printed);
    std::string what;
    std::set<std::string> quarters;
    float nearestEdge = 1e9f;
    while (lines >> what) {
        if (what == "district") {
            std::string d;
            lines >> d;
            quarters.insert(d);
        } else if (what == "position") {
            float x, y, z;
            lines >> x >> y >> z;
            nearestEdge = std::min({nearestEdge, x - plan->Lo().x, plan->Hi().x - x, z - plan->Lo().z, plan->Hi().z - z});
        } else {
            std::getline(lines, what);
        }
    }
    std::printf("seed %u: %zu quarters, %.1f m from the edge at the closest\n", GetParam().seed, quarters.size(),
                nearestEdge);
    EXPECT_GE(quarters.size(), GetParam().leastQuarters);
    // On its lane a car's side stays over a metre from the ring road's outer kerb.
    EXPECT_GT(nearestEdge, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CityTour,
                         ::testing::Values(Tour{1, 3}, Tour{2, 3}, Tour{3, 3}, Tour{4, 3}, Tour{5, 3}),
                         [](const auto& info) { return "seed" + std::to_string(info.param.seed); });

// The readings and the quarter lines: a wrong name or reading is refused with the
// names that would do; in the free drive's start the car is in the centre.
class DistrictLines : public drive_testing::DriveTest {};

TEST_F(DistrictLines, ReadTheCarsQuarterAndRefuseNamesTheyDoNotKnow) {
    StartGarage();
    ASSERT_TRUE(EnterDrive(0));
    const struct {
        const char* line;
        bool holds;
        const char* why;
    } rows[] = {
        {"expect district centre", true, ""},
        {"expect district waterfront", false, "the car is in the centre, not the waterfront"},
        {"expect district docks", false, "there is no district docks"},
        {"wait-until district ring 1", false, "district ring did not hold within 1 s"},
        {"print altitude", false, "usage: print"},
        {"print police-count", true, ""},
        {"print heat", true, ""},
    };
    for (const auto& row : rows) {
        app::ScriptResult r = Run(std::string(row.line) + "\n");
        EXPECT_EQ(r.ok, row.holds) << row.line << ": " << r.why;
        if (!row.holds) {
            EXPECT_NE(r.why.find(row.why), std::string::npos) << row.line << ": " << r.why;
        }
    }
    bool ok = false;
    std::string printed = Printed([&] { ok = Run("print district\nprint police-count\nprint heat\nprint speed\n").ok; });
    ASSERT_TRUE(ok);
    EXPECT_EQ(printed, "district centre\npolice-count 0\nheat 0\nspeed 0.0\n");
}

}  // namespace
