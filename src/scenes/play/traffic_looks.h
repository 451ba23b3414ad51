#pragma once
// What a traffic car looks like: one of the eleven models in its cheaper build, in a
// plain colour, in place of the traffic system's stand-in box; with brake lamps that
// light as it slows.
#include "engine/engine.h"
#include "platform/traffic/traffic_car.h"

namespace fuelrun::play_world {

// `index` picks the model and the colour (the same index, the same car).
void DressTrafficCar(engine::Engine& e, platform::TrafficCar& car, int index);

}  // namespace fuelrun::play_world
