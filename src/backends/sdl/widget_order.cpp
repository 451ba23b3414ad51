#include "backends/sdl/widget_order.h"

#include "backends/sdl/component_kind.h"
#include "engine/engine.h"
#include "engine/ui/touch_controls.h"

namespace backends {
namespace {
// The scene's structure changes seldom; which parts are shown changes every frame. So a
// walk over every object and component, which is most of the cost, is kept until the
// engine's structure stamp moves, and each frame only asks what of it is shown.
template <typename Entry>
struct StructureWalk {
    unsigned long stamp = 0;
    std::vector<Entry> entries;
    template <typename Build>
    const std::vector<Entry>& For(const engine::Engine& engine, Build&& build) {
        if (stamp != engine.structureStamp()) {
            entries.clear();
            build(entries);
            stamp = engine.structureStamp();
        }
        return entries;
    }
};

// A widget kept by a walk, with its object: whether it is shown is asked each frame.
struct PlacedWidget {
    engine::Widget* widget;
    const engine::GameObject* object;
    // A widget is live only while its object and every object above it are active, and
    // an object going at the end of the frame takes its children with it.
    bool shown() const { return !object->destroyed() && widget->visible(); }
};

// Every widget under `o`, shown or not, depth first.
void CollectAll(const engine::GameObject& o, std::vector<PlacedWidget>& out) {
    for (auto& c : o.components())
        if (auto* w = ComponentAs<engine::Widget>(c.get())) out.push_back({w, &o});
    for (auto* child : o.children()) CollectAll(*child, out);
}
}  // namespace

std::vector<engine::Widget*> VisibleWidgetsInDrawOrder(const engine::Engine& engine) {
    static StructureWalk<PlacedWidget> walk;  // main thread only
    const auto& all = walk.For(engine, [&](std::vector<PlacedWidget>& out) {
        for (auto& o : engine.objects())
            if (!o->parent()) CollectAll(*o, out);
    });
    std::vector<engine::Widget*> out;
    for (const PlacedWidget& p : all)
        if (p.shown()) out.push_back(p.widget);
    return out;
}

DrivingControls FindDrivingControls(const engine::Engine& engine) {
    static StructureWalk<PlacedWidget> walk;  // main thread only
    const auto& all = walk.For(engine, [&](std::vector<PlacedWidget>& out) {
        for (auto& o : engine.objects())
            for (auto& c : o->components())
                if (ComponentAs<engine::HoldButton>(c.get()) || ComponentAs<engine::SteeringWheelControl>(c.get()))
                    out.push_back({ComponentAs<engine::Widget>(c.get()), o.get()});
    });
    DrivingControls found;  // hidden ones too: they are let go of
    for (const PlacedWidget& p : all) {
        if (p.object->destroyed()) continue;
        if (auto* hb = ComponentAs<engine::HoldButton>(p.widget)) found.holds.push_back(hb);
        else if (auto* w = ComponentAs<engine::SteeringWheelControl>(p.widget)) found.wheels.push_back(w);
    }
    return found;
}

void ReleaseHiddenDrivingControls(const DrivingControls& controls) {
    for (auto* hb : controls.holds)
        if (!hb->visible()) hb->pressed = false;
    for (auto* w : controls.wheels)
        if (!w->visible()) {
            w->held = false;
            w->steer = 0;
        }
}

std::optional<std::string> CameraImageName(const std::string& sprite) {
    if (sprite.size() <= 3 || sprite.compare(0, 3, "rt:") != 0) return std::nullopt;
    return sprite.substr(3);
}

}  // namespace backends
