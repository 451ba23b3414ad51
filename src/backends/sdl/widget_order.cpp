#include "backends/sdl/widget_order.h"

#include "backends/sdl/component_kind.h"
#include "engine/engine.h"
#include "engine/ui/touch_controls.h"

namespace backends {
namespace {
// Children are visited only under an active parent, so activeSelf is enough here.
void Collect(const engine::GameObject& o, std::vector<engine::Widget*>& out) {
    if (o.destroyed() || !o.activeSelf()) return;
    for (auto& c : o.components())
        if (auto* w = ComponentAs<engine::Widget>(c.get()); w && w->visible()) out.push_back(w);
    for (auto* child : o.children()) Collect(*child, out);
}
}  // namespace

std::vector<engine::Widget*> VisibleWidgetsInDrawOrder(const engine::Engine& engine) {
    std::vector<engine::Widget*> out;
    for (auto& o : engine.objects())
        if (!o->parent()) Collect(*o, out);
    return out;
}

DrivingControls FindDrivingControls(const engine::Engine& engine) {
    DrivingControls found;
    for (auto& o : engine.objects()) {
        if (o->destroyed()) continue;
        for (auto& c : o->components()) {
            if (auto* hb = ComponentAs<engine::HoldButton>(c.get())) found.holds.push_back(hb);
            else if (auto* w = ComponentAs<engine::SteeringWheelControl>(c.get())) found.wheels.push_back(w);
        }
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
