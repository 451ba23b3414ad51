// Cost of one physics step of a chase: the city, the player's car weaving through the
// streets, a police car after it and the traffic, with every component's FixedUpdate
// and the Bullet step.
// - BM_ChasePhysicsStep: the chase as played, 20 traffic cars round the car; goal under
//   0.05 ms a step.
// - BM_ChasePhysicsStepFourPolice: the same at the top heat, four police cars after it
//   (ramming, cutting off, boxing in) among the 20 traffic cars; goal under 0.05 ms.
// - BM_TrafficStep/N: N traffic cars on a 600 m ring (the whole city); goals under 0.5 ms
//   with 500 cars and a cost that grows no faster than the number of cars: compare
//   us_per_car along the curve ("active" counts the cars on the roads).
// - BM_TrafficStepWideCity/N: the same in a city of 9 x 9 blocks, whose roads take 500
//   cars and more at once (the 6 x 6 city's take about 380 with their spacing).
// Each case drives a fixed number of steps, so every run does the same work. The
// machine's load moves the figures: compare medians of repeated runs
// (--benchmark_repetitions=5 --benchmark_report_aggregates_only=true).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "backends/bullet/bullet_physics.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/vehicle_input.h"
#include "scenes/drive_rig.h"

namespace {

void RunChaseSteps(benchmark::State& state, const fuelrun::DriveRigPlan& plan, int settleSteps) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    backends::InstallBulletPhysics(e);
    fuelrun::DriveRig rig = fuelrun::BuildDriveRig(e, plan);
    auto& in = platform::VehicleInput::Current();
    long step = 0;
    auto drive = [&] {
        // Weave down the streets with the throttle mostly open.
        in.throttle = (step / 200) % 4 == 3 ? 0.2f : 1.0f;
        in.steer = ((step / 120) % 3 - 1) * 0.3f;
        ++step;
    };
    for (int i = 0; i < settleSteps; ++i) {  // settle and get going
        drive();
        e.Frame(0.02f);
    }
    for (auto _ : state) {
        drive();
        e.Frame(0.02f);  // exactly one physics step per frame
    }
    in.Clear();
    int active = 0;
    if (rig.traffic)
        for (auto* car : rig.traffic->cars()) active += car->gameObject().activeSelf();
    state.counters["traffic"] = double(rig.traffic ? rig.traffic->cars().size() : 0);
    state.counters["active"] = active;
    state.counters["us_per_car"] = benchmark::Counter(double(state.iterations()) * std::max(active, 1) / 1e6,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ChasePhysicsStep(benchmark::State& state) { RunChaseSteps(state, {}, 150); }
BENCHMARK(BM_ChasePhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_ChasePhysicsStepFourPolice(benchmark::State& state) {
    fuelrun::DriveRigPlan plan;
    plan.policeCars = 4;
    plan.aggressivePolice = true;
    RunChaseSteps(state, plan, 150);
}
BENCHMARK(BM_ChasePhysicsStepFourPolice)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_TrafficStep(benchmark::State& state) {
    fuelrun::DriveRigPlan plan;
    plan.trafficCars = int(state.range(0));
    plan.trafficRadius = 600;
    RunChaseSteps(state, plan, 250);  // long enough to fill the roads
}
BENCHMARK(BM_TrafficStep)
    ->Arg(20)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);

void BM_TrafficStepWideCity(benchmark::State& state) {
    fuelrun::DriveRigPlan plan;
    plan.city.grid.blocksX = plan.city.grid.blocksZ = 9;
    plan.trafficCars = int(state.range(0));
    plan.trafficRadius = 900;
    RunChaseSteps(state, plan, 250);
}
BENCHMARK(BM_TrafficStepWideCity)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);

// The game's city of quarters, the traffic spread over it round the chase.
void BM_TrafficStepDistrictCity(benchmark::State& state) {
    fuelrun::DriveRigPlan plan;
    plan.city.districts = true;
    plan.trafficCars = int(state.range(0));
    plan.trafficRadius = 600;
    RunChaseSteps(state, plan, 250);
}
BENCHMARK(BM_TrafficStepDistrictCity)
    ->Arg(20)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);

}  // namespace
