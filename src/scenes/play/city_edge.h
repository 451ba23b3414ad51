#pragma once
// Round the drivable city: a crash barrier along the ring road's outer kerb (what
// keeps the cars in town), the sea beyond the docks with a quay and gantry cranes,
// and elsewhere a grass verge rising into wooded hills with a far town on them, so
// the world goes on to the haze of the horizon.
#include "engine/engine.h"
#include "engine/render/material.h"
#include "scenes/play/city_districts.h"

namespace fuelrun::city_edge {

void BuildEdge(engine::Engine& e, engine::GameObject* root, const CityPlan& plan, const engine::MaterialRef& surface,
               int layer);

}  // namespace fuelrun::city_edge
