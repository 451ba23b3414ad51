#include "platform/orbit_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"

namespace platform {

void OrbitCamera::Drag(float dx, float dy) {
    if (!isActiveAndEnabled()) return;
    yaw += dx * 0.3f;
    pitch = std::clamp(pitch + dy * 0.2f, minPitch, maxPitch);
    idleTime_ = 0;
}

void OrbitCamera::Zoom(float steps) {
    if (!isActiveAndEnabled()) return;
    distance = std::clamp(distance - steps * 0.5f, minDistance, maxDistance);
    idleTime_ = 0;
}

void OrbitCamera::LateUpdate() {
    float dt = engine::Time::unscaledDeltaTime();
    idleTime_ += dt;
    // The showcase turns slowly by itself once nobody has touched it for a while.
    if (idleTime_ > 4) yaw += autoTurnSpeed * dt;
    float y = yaw * engine::kDegToRad, p = pitch * engine::kDegToRad;
    engine::Vec3 offset{std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)};
    engine::Vec3 pos = target + offset * distance;
    transform().SetPosition(pos);
    transform().SetRotation(engine::LookRotation(target - pos));
}

}  // namespace platform
