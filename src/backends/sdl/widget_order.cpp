#include "backends/sdl/widget_order.h"

#include "engine/engine.h"

namespace backends {
namespace {
void Collect(const engine::GameObject& o, std::vector<engine::Widget*>& out) {
    if (o.destroyed() || !o.activeInHierarchy()) return;
    for (auto& c : o.components())
        if (auto* w = dynamic_cast<engine::Widget*>(c.get()); w && w->visible()) out.push_back(w);
    for (auto* child : o.children()) Collect(*child, out);
}
}  // namespace

std::vector<engine::Widget*> VisibleWidgetsInDrawOrder(const engine::Engine& engine) {
    std::vector<engine::Widget*> out;
    for (auto& o : engine.objects())
        if (!o->parent()) Collect(*o, out);
    return out;
}

}  // namespace backends

#include "engine/ui/touch_controls.h"

namespace backends {

void ReleaseHiddenDrivingControls(const engine::Engine& engine) {
    for (auto& o : engine.objects())
        for (auto& c : o->components()) {
            if (auto* hb = dynamic_cast<engine::HoldButton*>(c.get()); hb && !hb->visible()) hb->pressed = false;
            if (auto* w = dynamic_cast<engine::SteeringWheelControl*>(c.get()); w && !w->visible()) {
                w->held = false;
                w->steer = 0;
            }
        }
}

}  // namespace backends

namespace backends {

std::optional<std::string> CameraImageName(const std::string& sprite) {
    if (sprite.size() <= 3 || sprite.compare(0, 3, "rt:") != 0) return std::nullopt;
    return sprite.substr(3);
}

}  // namespace backends
