#pragma once
// Triangles of the render shapes, built on the CPU once per distinct shape. Every
// shape fits the unit cube round the object's origin; the object's scale sizes it.
// Triangles wind counter-clockwise seen from outside in the game's coordinates.
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace backends {

using MeshVertex = engine::MeshVertex;

struct MeshGeometry {
    std::vector<MeshVertex> vertices;  // three per triangle
};

// Custom meshes bring their own triangles and give none here.
MeshGeometry BuildMeshGeometry(const engine::Mesh& mesh);

// Radius of the sphere round the origin that holds any shape at unit scale.
constexpr float kUnitShapeRadius = 0.8661f;

}  // namespace backends
