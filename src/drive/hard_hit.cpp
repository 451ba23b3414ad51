#include "drive/hard_hit.h"

#include <algorithm>
#include <cmath>

namespace fuelrun {

int HardHitDetector::Step(engine::Vec3 position, engine::Vec3 velocity, float dt) {
    const bool first = !started_;
    const engine::Vec3 lastPosition = position_, lastVelocity = velocity_;
    started_ = true;
    position_ = position;
    velocity_ = velocity;
    quiet_ = std::max(0.0f, quiet_ - dt);
    if (first || !(dt > 0)) return 0;
    const float reach = std::max(lastVelocity.Length(), velocity.Length()) * dt + kJumpSlack;
    if (engine::Distance(position, lastPosition) > reach) return 0;  // put back at the start
    const float change = (velocity - lastVelocity).Length();
    if (!(change >= kHardHit) || quiet_ > 0) return 0;
    quiet_ = kQuietAfter;
    const float beyond = change - kHardHit;
    return std::min(kLongestBuzz, kShortestBuzz + static_cast<int>(std::lround(beyond * kBuzzPerMetre)));
}

}  // namespace fuelrun
