// Three minutes of a chase in each view, over five seeds: on every frame the screen's
// camera stands clear (out of the buildings, out of every car, off the car's roof,
// the car in sight) and no two controls on the screen overlap, the police marker
// included, through a jump across the city that moves the car as a reset does; and
// so too in a 21:9 window with a notch, where the controls stand out at its edges.
#include "app/command_line.h"
#include "drive_session.h"
#include "engine/ui/canvas_frame.h"

namespace {

struct ChaseViewCase {
    const char* view;
    int presses;  // of the VIEW button
    unsigned seed;
    bool wide = false;  // a 21:9 phone with a notch, the controls out at its edges
};

class ChaseViewsClear : public drive_testing::DriveTest, public ::testing::WithParamInterface<ChaseViewCase> {
protected:
    void StartSeeded(unsigned seed) {
        engine::Log::SetEcho(false);
        app::CommandLine cl;
        cl.headless = true;
        cl.dataDir = dir.path();
        cl.seed = seed;
        session = std::make_unique<app::GameSession>(cl);
        ASSERT_TRUE(InGarage());
    }
};

std::string ChaseScript(int presses) {
    std::string s = drive_testing::DriveButtons(2) + "wait-until active ChasingModeGroup\n";
    for (int i = 0; i < presses; ++i) s += "press Button_ChangeView\n";
    s += "wait 1\nwatch hud-clear\nwatch camera-clear\nwait 1\nautopilot 90 to pickup\n";
    // From behind the police are out of sight at times: the marker is on the screen then.
    if (presses == 0) s += "wait-until active PoliceIndicator 60\n";
    // Kept in fuel, so the chase lasts; halfway it jumps to the pickup.
    for (int half = 0; half < 2; ++half) {
        for (int i = 0; i < 3; ++i) s += "wait 29\nset-fuel 90\n";
        if (half == 0) s += "place-car pickup\n";
    }
    return s + "expect inactive canvasGameOver\n";
}

TEST_P(ChaseViewsClear, EveryFrameOfThreeMinutes) {
    const ChaseViewCase& c = GetParam();
    StartSeeded(c.seed);
    if (c.wide) engine().SetCanvasFrame(engine::CanvasFrame::ForWindow(2520, 1080, {96, 0, 96, 24}));
    app::ScriptResult r = Run(ChaseScript(c.presses));
    EXPECT_TRUE(r.ok) << c.view << " seed " << c.seed << ", line " << r.line << ": " << r.why;
}

std::vector<ChaseViewCase> AllViewsAndSeeds() {
    const std::pair<const char*, int> views[] = {{"Behind", 0}, {"High", 1}, {"Side", 2}, {"Front", 3}};
    std::vector<ChaseViewCase> out;
    for (auto [name, presses] : views)
        for (unsigned seed = 1; seed <= 5; ++seed) out.push_back({name, presses, seed});
    for (unsigned seed = 1; seed <= 2; ++seed) out.push_back({"Behind", 0, seed, true});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Views, ChaseViewsClear, ::testing::ValuesIn(AllViewsAndSeeds()), [](const auto& info) {
    return std::string(info.param.view) + (info.param.wide ? "_wide" : "") + "_seed" + std::to_string(info.param.seed);
});

}  // namespace
