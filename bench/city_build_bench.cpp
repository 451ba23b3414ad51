// How long the play scene takes to build: the city of quarters alone (roads, blocks,
// colliders, the hills and sea round it), and the whole play scene of a chase from the
// garage's drive button to the player's car standing at the start, headless. The goal
// for the scene is 300 ms on the desktop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/game_session.h"
#include "app/script_driver.h"
#include "backends/bullet/bullet_physics.h"
#include "drive/play_scene_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/vehicle/player_vehicle.h"
#include "scenes/city_builder.h"

namespace {

void BM_BuildDistrictCity(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<engine::Engine>();
        backends::InstallBulletPhysics(*e);
        fuelrun::CityOptions options;
        options.districts = true;
        state.ResumeTiming();
        benchmark::DoNotOptimize(fuelrun::BuildCity(*e, options).roads);
        e->RunFrames(1, 1.0f / 60);  // the colliders reach the physics world in the first step
        state.PauseTiming();  // the engine's teardown is not the build
        e.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildDistrictCity)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BuildChaseScene(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / ("fuelrun-build-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        state.PauseTiming();
        app::CommandLine cl;
        cl.headless = true;
        cl.dataDir = dir.string();
        auto session = std::make_unique<app::GameSession>(cl);
        app::ScriptResult r = app::RunScript(*session, "wait-until active panelMain\npress Button_PanelMain_Drive\n");
        if (!r.ok) {
            state.SkipWithError(r.why.c_str());
            break;
        }
        state.ResumeTiming();
        // The press loads the scene; frames run until the car stands at the start.
        app::RunScript(*session, "press Button_Drive_Chasing\n");
        session->engine().RunUntil([] { return platform::PlayerVehicle() != nullptr; }, 10, 1.0f / 60);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BuildChaseScene)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
