/*
 * Puts a capped, seeded traffic spawner under a mode group and hooks its spawn callback, which
 * dresses each new car as a model before handing its body and wheel colliders to the registration.
 */
#include "scenes/play/traffic_builder.h"

#include "drive/play_scene_traffic_spawner.h"
#include "drive/traffic_car_collider_reg.h"
#include "platform/traffic/traffic_spawner.h"
#include "scenes/play/traffic_looks.h"
#include "scenes/scene_options.h"

namespace fuelrun::play_world {

void BuildTraffic(engine::Engine& e, engine::GameObject* group, int maxCars) {
    engine::GameObject* spawnerObject = e.CreateObject("TrafficSpawner", group);
    auto* spawner = spawnerObject->AddComponent<platform::TrafficSpawner>();
    spawner->maxCars = maxCars;
    spawner->seed = CurrentSceneOptions().seed;
    // The counter lives in the closure, so looks follow spawn order: index 16 picks the same model
    // as index 0.
    spawner->onCarSpawned = [&e, made = 0](platform::TrafficCar& car) mutable {
        DressTrafficCar(e, car, made++);
        auto* reg = car.gameObject().AddComponent<TrafficCarColliderReg>();
        reg->carCollider = car.bodyCollider;
        for (auto* w : car.wheels) reg->wheelCols.push_back(w);
    };
    e.CreateObject("TrafficAnchor", group)->AddComponent<PlaySceneTrafficSpawner>()->trafficSpawner = spawnerObject;
}

}  // namespace fuelrun::play_world
