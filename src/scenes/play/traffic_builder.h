#pragma once
// Traffic round the player's car, for the traffic and chase groups: the traffic
// system's spawner, and the anchor that carries it on the car. Every traffic car
// carries its police-contact registration.
#include "engine/engine.h"

namespace fuelrun::play_world {

void BuildTraffic(engine::Engine& e, engine::GameObject* group, int maxCars);

}  // namespace fuelrun::play_world
