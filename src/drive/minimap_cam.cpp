#include "drive/minimap_cam.h"

#include "engine/time.h"

namespace fuelrun {

void MinimapCam::FixedUpdate() {
    if (!target) return;
    engine::Vec3 t = target->transform().position();
    desiredPosition = {t.x + offset.x, offset.y, t.z + offset.z};
    // From the target towards the desired point by a fixed share, so the camera never lags.
    smoothedPosition = engine::LerpClamped(t, desiredPosition, smoothSpeed * engine::Time::fixedDeltaTime());
    transform().SetPosition(smoothedPosition);
}

}  // namespace fuelrun
