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

void PoliceCollideManager::RegisterPolice(engine::Collider* body, const std::vector<engine::WheelCollider*>& wheels) {
    policeCol = body;
    pCarWheelCols = wheels;
    auto same = std::find_if(policeCars_.begin(), policeCars_.end(), [&](const PoliceCar& p) { return p.body == body; });
    if (same == policeCars_.end()) policeCars_.push_back({body, wheels});
    else same->wheels = wheels;
    if (applied_) ExcludeTrafficFrom({body, wheels});
}

void PoliceCollideManager::ExcludeTraffic() {
    applied_ = true;
    // A police car set straight into the fields (not registered) counts as the last one.
    if (policeCol && std::none_of(policeCars_.begin(), policeCars_.end(),
                                  [&](const PoliceCar& p) { return p.body == policeCol; }))
        policeCars_.push_back({policeCol, pCarWheelCols});
    if (policeCars_.empty()) {
        engine::Log::Warning("police contacts: no police car registered in time; it keeps colliding with traffic");
        return;
    }
    for (const PoliceCar& police : policeCars_) ExcludeTrafficFrom(police);
}

void PoliceCollideManager::ExcludeTrafficFrom(const PoliceCar& police) {
    if (!police.body) return;
    for (auto* c : trafficCarsCol)
        if (c) engine::Physics::IgnoreCollision(*c, *police.body, true);
    size_t policeWheels = std::min<size_t>(police.wheels.size(), 4);
    if (policeWheels < 4) engine::Log::Warning("police contacts: a police car has fewer than four wheels");
    for (auto* w : trafficCarsWheelCol) {
        if (!w) continue;
        for (size_t i = 0; i < policeWheels; ++i)
            if (police.wheels[i]) engine::Physics::IgnoreCollision(*w, *police.wheels[i], true);
    }
}

// Exclusions are made once: a traffic car registering after them keeps colliding
// with the police, as it always has.
void PoliceCollideManager::RegisterTraffic(engine::Collider* body, const std::vector<engine::WheelCollider*>& wheels) {
    trafficCarsCol.push_back(body);
    for (auto* w : wheels) trafficCarsWheelCol.push_back(w);
}

// Call it before the collider is destroyed: the lists hold plain pointers that the pass
// dereferences.
void PoliceCollideManager::Forget(const engine::Collider* collider) {
    std::erase(trafficCarsCol, collider);
    std::erase_if(trafficCarsWheelCol, [&](auto* w) { return w == collider; });
}

}  // namespace fuelrun
