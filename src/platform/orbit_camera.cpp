#include "platform/orbit_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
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

void OrbitCamera::ResetView(float yawDegrees, float pitchDegrees) {
    yaw = yawDegrees;
    pitch = std::clamp(pitchDegrees, minPitch, maxPitch);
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
    engine::Quat look = engine::LookRotation(target - pos);
    if (screenShiftX != 0 || screenShiftY != 0) {
        // The camera slides sideways in its own plane, so the target keeps its size
        // and moves on the screen: metres per canvas unit at the target's distance.
        const auto* cam = gameObject().GetComponent<engine::Camera>();
        float fov = (cam ? cam->fieldOfView : 60) * engine::kDegToRad;
        float perUnit = 2 * distance * std::tan(fov * 0.5f) / gameObject().engine().canvasFrame().height;
        pos = pos - look.Rotate(engine::Vec3::Right()) * (screenShiftX * perUnit) +
              look.Rotate(engine::Vec3::Up()) * (screenShiftY * perUnit);
    }
    transform().SetPosition(pos);
    transform().SetRotation(look);
}

}  // namespace platform
