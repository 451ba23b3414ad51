#pragma once
// The car the vehicle package registers as the player's car. Every in-drive part
// asks for it each time instead of keeping a pointer: a reset or a new scene may
// have replaced it.
namespace platform {
class VehicleController;
}

namespace fuelrun {

// The player vehicle, or null before the play scene has spawned one.
platform::VehicleController* PlayerCar();

}  // namespace fuelrun
