// The garage on a phone: entering it (building the scene and its first frames) must
// not stall the return from a drive, and browsing must cost next to nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/game_session.h"
#include "engine/log.h"
#include "garage/change_car_menu.h"
#include "shell/game_scene_manager.h"
#include "shell/main_menu_manager.h"

namespace {
constexpr float kFrame = 1.0f / 60;

struct GarageRun {
    GarageRun() {
        dir = std::filesystem::temp_directory_path() / ("fuelrun-bench-garage-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Log::SetEcho(false);
        app::CommandLine cl;
        cl.headless = true;
        cl.dataDir = dir.string();
        session = std::make_unique<app::GameSession>(cl);
        session->engine().RunUntil([] { return fuelrun::MainMenuManager::Instance() != nullptr; }, 2, kFrame);
    }
    ~GarageRun() {
        session.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<app::GameSession> session;
};

void BM_EnterGarage(benchmark::State& state) {
    GarageRun run;
    auto& e = run.session->engine();
    for (auto _ : state) {
        fuelrun::GameSceneManager::Instance()->Load_MainMenu();
        e.RunFrames(2, kFrame);  // the scene is built, then the managers have their first frame
        benchmark::DoNotOptimize(fuelrun::MainMenuManager::Instance());
    }
}
BENCHMARK(BM_EnterGarage)->Unit(benchmark::kMicrosecond);

void BM_BrowseOneCar(benchmark::State& state) {
    GarageRun run;
    auto& e = run.session->engine();
    for (auto _ : state) {
        fuelrun::ChangeCarMenu::Instance()->NextCar();
        e.Frame(kFrame);
    }
}
BENCHMARK(BM_BrowseOneCar)->Unit(benchmark::kMicrosecond);
}  // namespace
