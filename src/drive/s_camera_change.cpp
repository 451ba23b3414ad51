/*
 * Eases its own object towards the current viewpoint's position and rotation, while
 * ChangeCameraView steps through the list and wraps round.
 */
#include "drive/s_camera_change.h"

#include "engine/time.h"

namespace fuelrun {

void SCameraChange::Start() { currentView = views.empty() ? nullptr : views.front(); }

void SCameraChange::LateUpdate() {
    if (!isActive || !currentView) return;
    // The share of the remaining gap closed this frame: speed 2 and a 0.02 s frame give 0.04, so
    // the glide slows as it nears the goal.
    float t = engine::Time::deltaTime() * transitionSpeed;
    auto& self = transform();
    const auto& goal = currentView->transform();
    self.SetPosition(engine::LerpClamped(self.position(), goal.position(), t));
    self.SetRotation(engine::Slerp(self.rotation(), goal.rotation(), t));
}

void SCameraChange::ChangeCameraView() {
    ++counter;
    // With three views the counter runs 0, 1, 2, 0; an empty list keeps it at 0.
    if (counter >= static_cast<int>(views.size())) counter = 0;
    // The counter names the viewpoint to glide to.
    if (!views.empty()) currentView = views[counter];
}

}  // namespace fuelrun
