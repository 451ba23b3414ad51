/*
 * Moves the minimap arrows in FixedUpdate through the shared Follow, which leaves the unclamped
 * position in tempPosition for the police arrow to clamp.
 */
#include "drive/map_car_icon.h"

#include "drive/minimap_square.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {

void MapCarIcon::Follow(engine::Quat heading) {
    tempRotation = HeadingOnly(heading);
    engine::Vec3 t = target->transform().position();
    tempPosition = {t.x, offsetY, t.z};
    transform().SetRotation(tempRotation);
    transform().SetPosition(tempPosition);
}

void MapPlayerIcon::Start() {
    tempPosition.y = offsetY;
    auto* car = platform::PlayerVehicle();
    // Looked up only once, so the player vehicle must exist before Start or the arrow stays still.
    target = car ? &car->gameObject() : nullptr;
    tempRotation.x = tempRotation.z = 0;
}

void MapPlayerIcon::FixedUpdate() {
    auto* car = platform::PlayerVehicle();
    if (!car || !target) return;
    Follow(car->transform().rotation());
}

void MapPoliceIcon::Start() {
    tempRotation.x = tempRotation.z = 0;
    tempPosition.y = offsetY;
}

void MapPoliceIcon::FixedUpdate() {
    if (!target) return;
    Follow(target->transform().rotation());
    // Follow must run first. With the camera at x 0 and size 100, a car at x 250 gets its icon at
    // x 100.
    if (MinimapCam)
        transform().SetPosition(ClampToMinimap(tempPosition, MinimapCam->transform().position(), MinimapSize));
}

}  // namespace fuelrun
