#include "chase/chasing_fuel_manage.h"

#include <algorithm>

#include "drive/trigger_tag.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {

// The chasing rate drains the tank whatever the revs: a car in the police's grip runs
// dry even standing still.
void ChasingFuelManage::SetRate(float rate) {
    if (auto* car = platform::PlayerVehicle()) {
        car->fuelConsumptionRate = rate;
        car->burnWholeRate = rate == chasingRate;
    }
}

void ChasingFuelManage::OnEnable() {
    auto* car = platform::PlayerVehicle();
    if (!car) {
        engine::Log::Warning("pursuit zone: there is no player vehicle to ride on");
        return;
    }
    inside_.clear();
    SetRate(normalRate);
    gameObject().SetParent(&car->gameObject());
    transform().localPosition = engine::Vec3::Zero();
    transform().localRotation = engine::Quat::Identity();
    // The zone's trigger now moves with the car's body and must not see the car itself.
    std::vector<engine::Collider*> zone;
    gameObject().GetComponentsInChildren<engine::Collider>(zone);
    for (auto* c : zone) c->Refresh();
}

void ChasingFuelManage::Occupied(bool occupied) {
    SetRate(occupied ? chasingRate : normalRate);
    SetActiveIf(chasingDamageUi, occupied);
}

void ChasingFuelManage::OnTriggerEnter(engine::Collider& other) {
    if (std::find(inside_.begin(), inside_.end(), &other) == inside_.end()) inside_.push_back(&other);
    Occupied(true);
}

void ChasingFuelManage::OnTriggerExit(engine::Collider& other) {
    std::erase(inside_, &other);
    if (inside_.empty()) Occupied(false);
}

// A police car called off while inside the zone sends no leave: it is let go here.
void ChasingFuelManage::FixedUpdate() {
    if (inside_.empty()) return;
    size_t before = inside_.size();
    std::erase_if(inside_, [](const engine::Collider* c) { return !c->isActiveAndEnabled(); });
    if (inside_.empty() && before) Occupied(false);
}

}  // namespace fuelrun
