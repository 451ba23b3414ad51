#pragma once
// The showroom's own shapes, built by code: a turntable with a smooth bevelled rim and
// a chrome ring, and a round backdrop that sweeps up from the floor in one curve (no
// corner, no wall edge) with light strips that glossy paint mirrors.
#include "engine/render/mesh_data.h"

namespace fuelrun::garage_scene {

engine::MeshDataRef TurntableMesh(float radius, float height);
engine::MeshDataRef BackdropMesh(float radius, float height);

}  // namespace fuelrun::garage_scene
