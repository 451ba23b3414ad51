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

namespace backends {
// Hold buttons and wheels that are not shown let go: a pedal hidden while pressed
// must not keep the car accelerating.
void ReleaseHiddenDrivingControls(const engine::Engine& engine);
}  // namespace backends

namespace backends {
// An Image whose sprite is "rt:<name>" shows the texture camera rendering into <name>.
std::optional<std::string> CameraImageName(const std::string& sprite);
}  // namespace backends
