#include "drive/hit_buzz.h"

#include "engine/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "platform/device.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {

void HitBuzz::FixedUpdate() {
    platform::VehicleController* car = platform::PlayerVehicle();
    engine::Rigidbody* body = car ? car->rigidbody() : nullptr;
    if (!body) return;
    if (car != car_) {
        hits_ = {};
        car_ = car;
    }
    const int buzz = hits_.Step(body->gameObject().transform().position(), body->velocity(), engine::Time::fixedDeltaTime());
    platform::Device::Vibrate(buzz);
}

}  // namespace fuelrun
