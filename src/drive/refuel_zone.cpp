#include "drive/refuel_zone.h"

#include <algorithm>

#include "drive/trigger_tag.h"
#include "engine/time.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {

void RefuelZone::OnTriggerEnter(engine::Collider& other) {
    if (ColliderHasTag(other, objectTag)) carInside_ = true;
}

void RefuelZone::OnTriggerExit(engine::Collider& other) {
    if (ColliderHasTag(other, objectTag)) carInside_ = false;
}

// A zone switched off forgets its contacts without being told of the car leaving.
void RefuelZone::OnDisable() { carInside_ = false; }

void RefuelZone::FixedUpdate() {
    if (!carInside_) return;
    auto* car = platform::PlayerVehicle();
    if (!car) return;
    float filled = car->fuelLevel + fuelPerSecond * engine::Time::fixedDeltaTime();
    car->fuelLevel = std::min(car->fuelTankCapacity, filled);
}

}  // namespace fuelrun
