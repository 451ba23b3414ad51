// Per-frame CPU work of the window outside the GPU: gathering the widgets in draw
// order, routing presses through them and reading the driving controls, for a busy
// screen of 400 widgets; and building a car body's triangles (done once per shape).
// The per-frame part should stay well under 0.1 ms.
#include <benchmark/benchmark.h>

#include "backends/gl/mesh_geometry.h"
#include "backends/sdl/driver_input.h"
#include "backends/sdl/pointer_router.h"
#include "backends/sdl/widget_order.h"
#include "engine/engine.h"
#include "engine/ui/touch_controls.h"
#include "platform/driving_control_names.h"

namespace {

void BuildBusyScreen(engine::Engine& e) {
    for (int panel = 0; panel < 20; ++panel) {
        auto* p = e.CreateObject("Panel" + std::to_string(panel));
        if (panel % 3) p->SetActive(false);  // most panels are switched off, as in the menus
        for (int i = 0; i < 20; ++i) {
            auto* o = e.CreateObject("W", p);
            o->AddComponent<engine::Image>()->rect = {float(i * 60), float(panel * 30), 50, 25};
            if (i % 4 == 0) o->AddComponent<engine::Button>()->rect = {float(i * 60), float(panel * 30), 50, 25};
        }
    }
    namespace names = platform::driving_controls;
    e.CreateObject(names::kGasPedal)->AddComponent<engine::HoldButton>()->rect = {1100, 500, 100, 200};
    e.CreateObject(names::kBrakePedal)->AddComponent<engine::HoldButton>()->rect = {950, 550, 100, 150};
    e.CreateObject(names::kSteeringWheel)->AddComponent<engine::SteeringWheelControl>()->rect = {0, 450, 220, 220};
}

void BM_WidgetFrame(benchmark::State& state) {
    engine::Engine e;
    BuildBusyScreen(e);
    backends::PointerRouter router;
    backends::OnScreenDriving screen;
    std::vector<engine::Widget*> w = backends::VisibleWidgetsInDrawOrder(e);
    router.Handle({backends::PointerEvent::Kind::Down, 1, {1150, 600}}, w);
    router.Handle({backends::PointerEvent::Kind::Down, 2, {110, 460}}, w);
    float x = 0;
    for (auto _ : state) {
        w = backends::VisibleWidgetsInDrawOrder(e);
        router.Handle({backends::PointerEvent::Kind::Move, 2, {110 + x, 470}}, w);
        router.UpdateHeldControls(w, 1.0f / 60);
        backends::DrivingControls controls = backends::FindDrivingControls(e);
        backends::ReleaseHiddenDrivingControls(controls);
        benchmark::DoNotOptimize(screen.Read(controls));
        x = x > 80 ? 0 : x + 1;
    }
}
BENCHMARK(BM_WidgetFrame);

void BM_CarBodyGeometry(benchmark::State& state) {
    engine::Mesh mesh{engine::MeshShape::CarBody, 0, {0.4f, 0.5f, 0.6f, 1.0f}};
    for (auto _ : state) benchmark::DoNotOptimize(backends::BuildMeshGeometry(mesh));
}
BENCHMARK(BM_CarBodyGeometry);

}  // namespace
