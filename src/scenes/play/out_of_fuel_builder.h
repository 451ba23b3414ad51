#pragma once
// The words that the tank is empty and what to do, over the car, and the component
// that shows them (free driving and traffic; a chase has its game-over screen).
#include "engine/engine.h"

namespace fuelrun::play_world {

void BuildOutOfFuelNotice(engine::Engine& e, engine::GameObject* group, engine::GameObject* station);

}  // namespace fuelrun::play_world
