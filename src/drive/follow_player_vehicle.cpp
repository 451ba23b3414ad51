/*
 * Copies the player vehicle's position and heading onto this object in LateUpdate; while there is
 * no player vehicle the object keeps its last pose.
 */
#include "drive/follow_player_vehicle.h"

#include "drive/minimap_square.h"
#include "engine/game_object.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {

void FollowPlayerVehicle::LateUpdate() {
    auto* car = platform::PlayerVehicle();
    if (!car) return;
    transform().SetPosition(car->transform().position());
    transform().SetRotation(HeadingOnly(car->transform().rotation()));
}

}  // namespace fuelrun
