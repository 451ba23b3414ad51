#pragma once
// Where the player looks from: the vehicle package's driving camera, or without one
// the camera that draws the screen (the highest-depth active camera without a
// target texture).
#include <optional>

#include "engine/math.h"

namespace fuelrun {

std::optional<engine::Vec3> DrivingCameraPosition();

}  // namespace fuelrun
