#pragma once
// The chase's police car: a real car on the physics, driven by the police driver
// once the police-follow object is active, with flashing lights, and registered for
// the police contact rules.
#include "engine/engine.h"
#include "engine/math.h"

namespace fuelrun::play_world {

engine::GameObject* BuildPoliceCar(engine::Engine& e, engine::GameObject* group, engine::GameObject* policeFollow,
                                   engine::Vec3 position, engine::Quat rotation, const char* name = "PoliceCar");

}  // namespace fuelrun::play_world
