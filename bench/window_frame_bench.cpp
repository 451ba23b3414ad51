// Frame time in the window during a real chase: the whole play scene as a player has
// it (city, the player's car driving, the police after it, 20 traffic cars, the
// minimap, the rear mirror and the drive panel), drawn at 1280x720. Needs a display
// (run it under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1 for software OpenGL); without
// one it reports an error and measures nothing. Goals on a quiet machine: optimum
// median 10 ms or less and 99th percentile 16.7 ms or less; high 16.7 / 25 ms; low
// median 5 ms. Draw calls and triangles per frame are reported beside the times. The
// second argument is the police cars on duty: 1 as a chase starts, 4 at the top heat;
// the same chase is measured again moved into each quarter of the city.
// The worst run is the chase at its top: four police cars, the player's car
// battered (dents, broken lamps, the bumper hanging) and hitting something hard every
// second, so sparks fly, the screen flashes and the camera shakes. The garage is
// measured the same way against the same goals.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/game_session.h"
#include "app/script_driver.h"
#include "backends/gl/scene_renderer.h"
#include "backends/sdl/run_window.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/traffic/police_chaser.h"
#include "platform/traffic/road_network.h"
#include "platform/traffic/traffic_spawner.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle_input.h"
#include "scenes/play/city_districts.h"

namespace {

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

// The chase has its own traffic; more cars join it until 20 drive round the player.
void TopUpTraffic(engine::Engine& e, int want) {
    int have = 0;
    for (auto& o : e.objects())
        if (auto* s = o->GetComponent<platform::TrafficSpawner>()) have += s->maxCars;
    auto* player = platform::PlayerVehicle();
    if (have >= want || !player || !player->centerOfMass) return;
    engine::GameObject* extra = e.CreateObject("BenchTraffic");
    extra->transform().localPosition = player->centerOfMass->transform().position();
    auto* spawner = extra->AddComponent<platform::TrafficSpawner>();
    spawner->maxCars = want - have;
    spawner->seed = 11;
    extra->SetParent(player->centerOfMass, true);
}

// The police cars a hot chase has called in, put down behind the player's car.
void CallInPolice(engine::Engine& e, int count) {
    auto* player = platform::PlayerVehicle();
    if (!player) return;
    engine::Transform& at = player->transform();
    for (int i = 1; i < count; ++i) {
        engine::GameObject* police = e.FindAny("PoliceCar" + std::to_string(i + 1));
        if (!police) continue;
        police->transform().SetPositionAndRotation(at.position() - at.forward() * (14.0f + 9.0f * i) +
                                                       engine::Vec3{0, 0.5f, 0},
                                                   at.rotation());
        police->SetActive(true);
    }
}

// Puts the player's car halfway along a road lane of the quarter, facing along it, and
// each police car a little behind it on the same lane: the chase as it stands, moved.
bool MoveChaseTo(engine::Engine& e, fuelrun::District d) {
    const fuelrun::CityPlan* plan = fuelrun::SceneCityPlan(e);
    auto* roads = e.FindComponent<platform::RoadNetwork>(true);
    auto* player = platform::PlayerVehicle();
    if (!plan || !roads || !player) return false;
    for (int i = 0; i < roads->laneCount(); ++i) {
        const platform::Lane& l = roads->lane(i);
        if (l.connector || l.length < 50 || plan->At(roads->PointAt(i, l.length * 0.5f)) != d) continue;
        auto put = [&](platform::VehicleController& car, float s) {
            engine::Vec3 at;
            engine::Quat facing;
            roads->PoseAt(i, s, at, facing);
            car.transform().SetPosition(at + engine::Vec3{0, 0.3f, 0});
            car.transform().SetRotation(facing);
            if (auto* body = car.rigidbody()) {
                body->SetVelocity({});
                body->SetAngularVelocity({});
            }
        };
        put(*player, l.length * 0.5f);
        float behind = 14;
        for (platform::PoliceChaser* police : platform::PoliceChaser::All())
            if (auto* car = police->gameObject().GetComponent<platform::VehicleController>()) {
                put(*car, l.length * 0.5f - behind);
                behind += 10;
            }
        return true;
    }
    return false;
}

// Every second the car is stopped short, as against a wall or a police car.
void HitNow(long frame) {
    auto* car = platform::PlayerVehicle();
    if (!car || !car->rigidbody() || frame % 60 != 30) return;
    car->rigidbody()->SetVelocity(car->rigidbody()->velocity() * -0.3f);
}

// Plays the script into the scene to measure, then draws frames in the window at the
// benchmark's quality and reports their times; onFrame drives the scene each frame.
void MeasureInWindow(benchmark::State& state, const std::string& script,
                     const std::function<void(engine::Engine&)>& prepare, const std::function<void(long)>& onFrame) {
    engine::Log::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / ("fuelrun-wbench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        app::CommandLine cl;
        cl.headless = true;
        cl.dataDir = dir.string();
        app::GameSession session(cl);
        engine::Engine& e = session.engine();
        app::ScriptResult r = app::RunScript(session, script);
        if (!r.ok) {
            state.SkipWithError(r.why.c_str());
            break;
        }
        e.SetQualityLevel(static_cast<int>(state.range(0)));
        if (prepare) prepare(e);
        if (state.error_occurred()) break;

        using Clock = std::chrono::steady_clock;
        std::vector<double> frames;
        std::vector<double> draws, triangles;
        backends::SceneDrawStats drawStats;
        Clock::time_point last;
        backends::WindowOptions options;
        options.vsync = false;  // measure the work, not the display's pace
        options.scripted = true;
        // FUELRUN_BENCH_FRAMES shortens a run for quick comparisons.
        const char* frameCount = std::getenv("FUELRUN_BENCH_FRAMES");
        options.maxFrames = frameCount ? std::max(120L, std::atol(frameCount)) : 900;
        options.drawStats = &drawStats;
        options.onFrameStart = [&](long frame) {
            if (onFrame) onFrame(frame);
            Clock::time_point now = Clock::now();
            if (frame > 60) {
                frames.push_back(std::chrono::duration<double, std::milli>(now - last).count());
                draws.push_back(drawStats.drawCalls);
                triangles.push_back(drawStats.triangles);
            }
            last = now;
        };
        int code = backends::RunWindow(e, options);
        if (code != 0 || frames.empty()) {
            state.SkipWithError("no window could be opened (run under xvfb-run)");
            break;
        }
        state.counters["median_ms"] = Percentile(frames, 0.50);
        state.counters["p95_ms"] = Percentile(frames, 0.95);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["draws"] = Percentile(draws, 0.5);
        state.counters["triangles"] = Percentile(triangles, 0.5);
    }
    std::filesystem::remove_all(dir);
}

// The chase at a quality (0 low, 1 optimum, 2 high), where it started or moved into a
// quarter of the city (district >= 0), with that many police cars on duty; at its
// worst the car is battered and hits something every second.
void ChaseInWindow(benchmark::State& state, int district, int police, bool atItsWorst) {
    auto& in = platform::VehicleInput::Current();
    MeasureInWindow(
        state, "wait-until active panelMain\npress Button_PanelMain_Drive\npress Button_Drive_Chasing\nwait 2\n",
        [&](engine::Engine& e) {
            if (district >= 0 && !MoveChaseTo(e, static_cast<fuelrun::District>(district)))
                state.SkipWithError("this city has no such quarter");
            TopUpTraffic(e, 20);
            CallInPolice(e, police);
        },
        [&in, atItsWorst](long frame) {
            if (atItsWorst) {
                HitNow(frame);
                if (auto* car = platform::PlayerVehicle()) car->damage = 0.8f;  // the hits add to it
            }
            in.throttle = (frame / 200) % 4 == 3 ? 0.2f : 1.0f;
            in.steer = ((frame / 120) % 3 - 1) * 0.3f;
        });
    in.Clear();
}

void BM_ChaseFrameInWindow(benchmark::State& state) { ChaseInWindow(state, -1, int(state.range(1)), false); }
BENCHMARK(BM_ChaseFrameInWindow)
    ->ArgsProduct({{0, 1, 2}, {1, 4}})
    ->ArgNames({"quality", "police"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The same chase in each quarter (0 centre, 1 waterfront, 2 residential, 3 ring).
void BM_ChaseFrameInDistrict(benchmark::State& state) { ChaseInWindow(state, int(state.range(1)), 4, false); }
BENCHMARK(BM_ChaseFrameInDistrict)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}})
    ->ArgNames({"quality", "district"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_ChaseFrameFourPoliceHitsDamageInWindow(benchmark::State& state) { ChaseInWindow(state, -1, 4, true); }
BENCHMARK(BM_ChaseFrameFourPoliceHitsDamageInWindow)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("quality")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The garage as a player first sees it: the showroom, the car turning on its turntable,
// the main panels and the banner. The same goals as the chase.
void BM_GarageFrameInWindow(benchmark::State& state) {
    MeasureInWindow(state, "wait-until active panelMain\nwait 0.5\n", nullptr, nullptr);
}
BENCHMARK(BM_GarageFrameInWindow)->Arg(0)->Arg(1)->Arg(2)->ArgName("quality")->Iterations(1)->Unit(benchmark::kSecond);


}  // namespace
