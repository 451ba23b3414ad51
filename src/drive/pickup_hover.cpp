/*
 * Animates the pickup around the local position stored in Start.
 */
#include "drive/pickup_hover.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"

namespace fuelrun {

void PickupHover::Start() { rest_ = transform().localPosition; }

void PickupHover::Update() {
    angle_ = std::fmod(angle_ + degreesPerSecond * engine::Time::deltaTime(), 360.0f);
    transform().localRotation = engine::Quat::Euler(0, angle_, 0);
    // Offsetting from rest_ prevents drift; doubling the angle gives two bobs per turn and no jump
    // at 360.
    transform().localPosition = rest_ + engine::Vec3{0, bob * std::sin(angle_ * engine::kDegToRad * 2), 0};
}

}  // namespace fuelrun
