#pragma once
// The widgets on screen this frame, in the order they draw: root objects in creation
// order, each followed by its children depth first, so later ones lie on top.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {
class Engine;
}

namespace backends {

std::vector<engine::Widget*> VisibleWidgetsInDrawOrder(const engine::Engine& engine);

inline bool Contains(const engine::UiRect& r, float x, float y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

}  // namespace backends

namespace engine {
class HoldButton;
class SteeringWheelControl;
}  // namespace engine

namespace backends {
// Every hold button and steering wheel of the scene, shown or not, found in one pass.
struct DrivingControls {
    std::vector<engine::HoldButton*> holds;
    std::vector<engine::SteeringWheelControl*> wheels;
};
DrivingControls FindDrivingControls(const engine::Engine& engine);
// Controls that are not shown let go: a pedal hidden while pressed must not keep the
// car accelerating.
void ReleaseHiddenDrivingControls(const DrivingControls& controls);
}  // namespace backends

namespace backends {
// An Image whose sprite is "rt:<name>" shows the texture camera rendering into <name>.
std::optional<std::string> CameraImageName(const std::string& sprite);
}  // namespace backends
