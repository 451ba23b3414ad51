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

#include <typeinfo>

#include "engine/ui/touch_controls.h"

namespace backends {

DrivingControls FindDrivingControls(const engine::Engine& engine) {
    DrivingControls found;
    for (auto& o : engine.objects()) {
        if (o->destroyed()) continue;
        // Exact type tests: this runs over every component each frame, and a failed
        // dynamic_cast costs far more than comparing two type records.
        for (auto& c : o->components()) {
            const std::type_info& type = typeid(*c);
            if (type == typeid(engine::HoldButton)) found.holds.push_back(static_cast<engine::HoldButton*>(c.get()));
            else if (type == typeid(engine::SteeringWheelControl))
                found.wheels.push_back(static_cast<engine::SteeringWheelControl*>(c.get()));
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

}  // namespace backends

namespace backends {

std::optional<std::string> CameraImageName(const std::string& sprite) {
    if (sprite.size() <= 3 || sprite.compare(0, 3, "rt:") != 0) return std::nullopt;
    return sprite.substr(3);
}

}  // namespace backends
