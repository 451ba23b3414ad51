/*
 * Adds this car's body and wheel colliders to the police contact manager's lists at its start if
 * the chase group is active, and takes them out on destruction only if registered_ says they went
 * in.
 */
#include "drive/traffic_car_collider_reg.h"

#include "chase/police_collide_manager.h"
#include "drive/play_scene_manager.h"
#include "engine/game_object.h"

namespace fuelrun {

void TrafficCarColliderReg::Start() {
    auto* scene = PlaySceneManager::Instance();
    // Checked only here, so switching the chase group on later does not register a car that has
    // already started.
    if (!scene || !scene->ChasingModeGroup || !scene->ChasingModeGroup->activeSelf()) return;
    auto* police = PoliceCollideManager::Instance();
    if (!police) return;
    police->trafficCarsCol.push_back(carCollider);
    for (auto* w : wheelCols) police->trafficCarsWheelCol.push_back(w);
    registered_ = true;
}

// A car the traffic takes away must not leave its colliders behind in the lists.
void TrafficCarColliderReg::OnDestroy() {
    auto* police = PoliceCollideManager::Instance();
    if (!registered_ || !police) return;
    police->Forget(carCollider);
    for (auto* w : wheelCols) police->Forget(w);
}

// Points a clone at its own colliders; otherwise it would register those of the object it was
// copied from.
void TrafficCarColliderReg::RemapReferences(const engine::CloneMap& map) {
    carCollider = map.Map(carCollider);
    for (auto*& w : wheelCols) w = map.Map(w);
}

}  // namespace fuelrun
