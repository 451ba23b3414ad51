#include "chase/chasing_fuel_manage.h"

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
    SetRate(normalRate);
    gameObject().SetParent(&car->gameObject());
    transform().localPosition = engine::Vec3::Zero();
    transform().localRotation = engine::Quat::Identity();
    // The zone's trigger now moves with the car's body and must not see the car itself.
    std::vector<engine::Collider*> zone;
    gameObject().GetComponentsInChildren<engine::Collider>(zone);
    for (auto* c : zone) c->Refresh();
}

void ChasingFuelManage::OnTriggerEnter(engine::Collider&) {
    SetRate(chasingRate);
    SetActiveIf(chasingDamageUi, true);
}

void ChasingFuelManage::OnTriggerExit(engine::Collider&) {
    SetRate(normalRate);
    SetActiveIf(chasingDamageUi, false);
}

}  // namespace fuelrun
