/*
 * Turns the object once per appearance, without tracking the camera while it stays in view.
 */
#include "drive/look_to_cam.h"

#include "drive/driving_view.h"
#include "engine/game_object.h"

namespace fuelrun {

void LookToCam::OnBecameVisible() {
    auto eye = DrivingCameraPosition();
    if (!eye) return;
    engine::Vec3 towards = *eye - transform().position();
    // Closer than 0.0001 units there is no usable direction.
    if (towards.LengthSquared() < 1e-8f) return;
    transform().SetRotation(engine::LookRotation(towards));
}

}  // namespace fuelrun
