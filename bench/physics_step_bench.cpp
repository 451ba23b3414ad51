// Cost of one physics step of a chase: the city, the player's car driving, a police
// car after it and 20 traffic cars, with every component's FixedUpdate and the Bullet
// step. The goal is under 0.25 ms per step.
#include <benchmark/benchmark.h>

#include "backends/bullet/bullet_physics.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/vehicle_input.h"
#include "scenes/drive_rig.h"

namespace {

void BM_ChasePhysicsStep(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    backends::InstallBulletPhysics(e);
    fuelrun::DriveRig rig = fuelrun::BuildDriveRig(e, {});
    auto& in = platform::VehicleInput::Current();
    long step = 0;
    auto drive = [&] {
        // Weave down the streets with the throttle mostly open.
        in.throttle = (step / 200) % 4 == 3 ? 0.2f : 1.0f;
        in.steer = ((step / 120) % 3 - 1) * 0.3f;
        ++step;
    };
    for (int i = 0; i < 150; ++i) {  // settle and get going
        drive();
        e.Frame(0.02f);
    }
    for (auto _ : state) {
        drive();
        e.Frame(0.02f);  // exactly one physics step per frame
    }
    in.Clear();
    state.counters["traffic"] = double(rig.traffic ? rig.traffic->cars().size() : 0);
}
BENCHMARK(BM_ChasePhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
