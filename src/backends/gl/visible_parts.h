#pragma once
// Which runs of a parted mesh's triangles a view draws.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "backends/gl/view_frustum.h"
#include "engine/render/mesh_data.h"

namespace backends {

struct IndexRun {
    uint32_t first = 0, count = 0;  // in indices
};

// The world's axis-aligned box that holds a box of these half sizes once the model
// matrix has turned, scaled and moved it: its half sizes.
engine::Vec3 WorldHalfSize(const glm::mat4& model, engine::Vec3 halfSize);

// Appends the runs of indices of the parts that are in the frustum and whose faces can
// turn towards the eye; parts next to each other in the index buffer share a run, so
// each run is one draw call. eye is in the world; null for a view along parallel lines,
// which keeps every part it frames. Returns how many runs it appended.
int VisibleRuns(const std::vector<engine::MeshPart>& parts, const glm::mat4& model, const ViewFrustum& frustum,
                const glm::vec3* eye, std::vector<IndexRun>& out);

}  // namespace backends
