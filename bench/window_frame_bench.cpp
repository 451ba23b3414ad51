// Frame time in the window during a chase: the city, the player's car driving, the
// police after it and 20 traffic cars, drawn at 1280x720 with the sun's shadows. Needs
// a display (run it under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1 for software OpenGL);
// without one it reports an error and measures nothing. Goal: median 16.7 ms or less,
// 99th percentile 33 ms or less.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "backends/bullet/bullet_physics.h"
#include "backends/sdl/run_window.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "platform/vehicle/driving_camera.h"
#include "platform/vehicle_input.h"
#include "scenes/drive_rig.h"

namespace {

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

void BM_ChaseFrameInWindow(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        engine::Engine e;
        e.SetQualityLevel(static_cast<int>(state.range(0)));
        backends::InstallBulletPhysics(e);
        fuelrun::DriveRig rig = fuelrun::BuildDriveRig(e, {});
        engine::GameObject* cam = e.CreateObject("Main Camera");
        cam->AddComponent<engine::Camera>()->farClip = 600;
        cam->AddComponent<platform::DrivingCamera>();
        engine::GameObject* sun = e.CreateObject("Sun");
        sun->transform().localRotation = engine::Quat::Euler(50, 30, 0);
        sun->AddComponent<engine::Light>();

        auto& in = platform::VehicleInput::Current();
        using Clock = std::chrono::steady_clock;
        std::vector<double> frames;
        Clock::time_point last;
        backends::WindowOptions options;
        options.vsync = false;  // measure the work, not the display's pace
        options.scripted = true;
        options.maxFrames = 900;
        options.onFrameStart = [&](long frame) {
            in.throttle = (frame / 200) % 4 == 3 ? 0.2f : 1.0f;
            in.steer = ((frame / 120) % 3 - 1) * 0.3f;
            Clock::time_point now = Clock::now();
            if (frame > 60) frames.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        };
        int code = backends::RunWindow(e, options);
        in.Clear();
        if (code != 0 || frames.empty()) {
            state.SkipWithError("no window could be opened (run under xvfb-run)");
            return;
        }
        state.counters["median_ms"] = Percentile(frames, 0.50);
        state.counters["p95_ms"] = Percentile(frames, 0.95);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["traffic"] = double(rig.traffic ? rig.traffic->cars().size() : 0);
    }
}
BENCHMARK(BM_ChaseFrameInWindow)->Arg(0)->Arg(1)->Arg(2)->ArgName("quality")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
