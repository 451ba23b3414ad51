/*
 * Once, at its start, hangs the traffic spawner under the player vehicle, so parenting rather than
 * a per-frame update carries it along. The player vehicle must exist by then, or the spawner is
 * left alone.
 */
#include "drive/play_scene_traffic_spawner.h"

#include "engine/log.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {

void PlaySceneTrafficSpawner::Start() {
    auto* car = platform::PlayerVehicle();
    engine::GameObject* point = car ? car->centerOfMass : nullptr;
    // A car without a centre-of-mass object is followed by its own object instead.
    if (!point && car) point = &car->gameObject();
    if (!point || !trafficSpawner) {
        engine::Log::Warning("traffic anchor: no player vehicle to follow; the traffic stays where it was placed");
        return;
    }
    trafficSpawner->transform().SetPosition(point->transform().position());
    trafficSpawner->SetParent(point, true);
}

}  // namespace fuelrun
