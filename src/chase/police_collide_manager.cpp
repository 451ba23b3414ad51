/*
 * Makes one pass over the registered colliders after the delay, pairing traffic bodies with the
 * police body and traffic wheels with the police wheels; body-to-wheel pairs are left alone.
 */
#include "chase/police_collide_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/physics/physics_world.h"

namespace fuelrun {

void PoliceCollideManager::Start() { StartRoutine(ExcludeTrafficLater()); }

engine::Routine PoliceCollideManager::ExcludeTrafficLater() {
    co_await engine::WaitSeconds(kExclusionDelay);
    ExcludeTraffic();
}

void PoliceCollideManager::ExcludeTraffic() {
    // Set before the check, so applied() tells that the pass ran, not that a police car was found.
    applied_ = true;
    if (!policeCol) {
        engine::Log::Warning("police contacts: no police car registered in time; it keeps colliding with traffic");
        return;
    }
    for (auto* c : trafficCarsCol)
        if (c) engine::Physics::IgnoreCollision(*c, *policeCol, true);
    size_t policeWheels = std::min<size_t>(pCarWheelCols.size(), 4);
    if (policeWheels < 4) engine::Log::Warning("police contacts: the police car has fewer than four wheels");
    for (auto* w : trafficCarsWheelCol) {
        if (!w) continue;
        for (size_t i = 0; i < policeWheels; ++i)
            if (pCarWheelCols[i]) engine::Physics::IgnoreCollision(*w, *pCarWheelCols[i], true);
    }
}

// Call it before the collider is destroyed: the lists hold plain pointers that the pass
// dereferences.
void PoliceCollideManager::Forget(const engine::Collider* collider) {
    std::erase(trafficCarsCol, collider);
    std::erase_if(trafficCarsWheelCol, [&](auto* w) { return w == collider; });
}

}  // namespace fuelrun
