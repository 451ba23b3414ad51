#pragma once
// Where the player looks from: the camera that draws the screen (the highest-depth
// active camera without a target texture), which in a drive is the driving camera.
#include <optional>

#include "engine/math.h"

namespace fuelrun {

std::optional<engine::Vec3> DrivingCameraPosition();

}  // namespace fuelrun
