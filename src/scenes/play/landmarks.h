#pragma once
// The places the player looks for, built as meshes in their zone's own space (x to
// the right of the road's driving direction, z along it, the lane's middle at x 0,
// the kerb at x 2.5): the refuelling station's canopy and pumps, the repair workshop
// with its roller doors, the tuning shop with its sign, and the fuel can pickup.
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace fuelrun::landmarks {

engine::MeshDataRef GasStation();
engine::MeshDataRef RepairWorkshop();
engine::MeshDataRef TuningShop();
engine::MeshDataRef FuelCan();

// Hangs a drawn mesh under `parent` (lit, casting shadows, its colours its own).
engine::GameObject* Place(engine::Engine& e, engine::GameObject* parent, const std::string& name,
                          engine::MeshDataRef mesh, engine::MaterialRef material = nullptr);
// A box that cars bump into, given in a zone's space.
void Solid(engine::Engine& e, engine::GameObject* zone, engine::Vec3 lo, engine::Vec3 hi);

}  // namespace fuelrun::landmarks
