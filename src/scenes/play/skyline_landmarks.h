#pragma once
// What a driver steers by, seen over the roofs from across town: the radio tower in the
// middle of the centre, the stadium among the houses, and the suspension bridge out
// over the bay. Each is one merged mesh with a few colliders at its foot.
#include "engine/engine.h"
#include "engine/render/material.h"

namespace fuelrun::skyline_landmarks {

// The tower on a plaza block at `foot`.
void RadioTower(engine::Engine& e, engine::GameObject* root, engine::Vec3 foot, const engine::MaterialRef& surface,
                int layer);
// The stadium filling a block: an oval bowl of stands with floodlight masts.
void Stadium(engine::Engine& e, engine::GameObject* root, engine::Vec3 centre, engine::Vec3 size,
             const engine::MaterialRef& surface, int layer);
// The bridge across the bay, from `from` to `to` at sea level.
void Bridge(engine::Engine& e, engine::GameObject* root, engine::Vec3 from, engine::Vec3 to,
            const engine::MaterialRef& surface);

}  // namespace fuelrun::skyline_landmarks
