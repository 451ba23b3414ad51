#pragma once
// The physics world on Bullet: the app installs it into an engine, and from then on
// rigidbodies, colliders and vehicles in that engine are simulated by it.
#include <memory>

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

namespace backends {

std::shared_ptr<engine::PhysicsWorld> MakeBulletPhysicsWorld();
// Adds a Bullet world to the engine unless it already has a physics world; returns it.
engine::PhysicsWorld& InstallBulletPhysics(engine::Engine& engine);

}  // namespace backends
