// Cost of one frame of the whole play scene in a chase, headless: every manager and
// widget of the drive, the chase group with police and traffic, the minimap icons and
// the physics steps that fall in a 1/60 s frame. The goal is under 2 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/game_session.h"
#include "app/script_driver.h"
#include "engine/log.h"
#include "platform/vehicle_input.h"

namespace {

void BM_ChaseFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / ("fuelrun-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        app::CommandLine cl;
        cl.headless = true;
        cl.dataDir = dir.string();
        app::GameSession session(cl);
        app::ScriptResult r = app::RunScript(
            session, "wait-until active panelMain\npress Button_PanelMain_Drive\npress Button_Drive_Chasing\nwait 2\n");
        if (!r.ok) state.SkipWithError(r.why.c_str());
        auto& in = platform::VehicleInput::Current();
        long frame = 0;
        for (auto _ : state) {
            // Weave down the streets; the tank lasts longer than the run.
            in.throttle = (frame / 240) % 4 == 3 ? 0.2f : 1.0f;
            in.steer = ((frame / 150) % 3 - 1) * 0.3f;
            ++frame;
            session.engine().Frame(1.0f / 60);
        }
        in.Clear();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ChaseFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
