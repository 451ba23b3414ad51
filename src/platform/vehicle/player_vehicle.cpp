/*
 * Holds the one pointer to the player's car and makes cars by copying a template. SpawnVehicle
 * sets up and registers the copy while it is still inactive, so its Start already sees the final
 * settings. The pointer owns nothing; a controller clears it when destroyed.
 */
#include "platform/vehicle/player_vehicle.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {
VehicleController* g_player = nullptr;
}

VehicleController* PlayerVehicle() { return g_player; }
void SetPlayerVehicle(VehicleController* car) { g_player = car; }
// The comparison matters when an old car goes after a new one has registered: the new registration
// must survive.
void ForgetPlayerVehicle(const VehicleController* car) {
    if (g_player == car) g_player = nullptr;
}

VehicleController* SpawnVehicle(VehicleController& carTemplate, engine::Vec3 position, engine::Quat rotation,
                                bool registerAsPlayer, bool controllable, bool engineRunning) {
    engine::GameObject& original = carTemplate.gameObject();
    engine::Engine& engine = original.engine();
    // Built switched off, so nothing on the copy wakes before it is set up.
    bool wasActive = original.activeSelf();
    original.SetActive(false);
    engine::GameObject* copy = engine.Instantiate(&original, position, rotation);
    // Restored before the copy is checked, so a failed spawn also leaves the template's active
    // state as it was.
    original.SetActive(wasActive);
    auto* car = copy ? copy->GetComponent<VehicleController>() : nullptr;
    if (!car) {
        engine::Log::Error("the car template '" + original.name() + "' has no vehicle controller; no car is spawned");
        if (copy) engine.Destroy(copy);
        return nullptr;
    }
    car->canControl = controllable;
    car->runEngineAtStart = engineRunning;
    if (registerAsPlayer) SetPlayerVehicle(car);
    copy->SetActive(true);
    return car;
}

}  // namespace platform
