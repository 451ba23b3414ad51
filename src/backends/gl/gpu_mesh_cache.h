#pragma once
// Vertex buffers of the render shapes, made on first use and kept: a car body's
// parameters make their own entry, so cars of different proportions never share one.
// Custom meshes are uploaded once each and let go when the game drops them.
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/mesh_renderer.h"

namespace backends {

struct GpuMesh {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ibo = 0;     // 0: drawn as plain triangles
    int count = 0;        // vertices, or indices when indexed
    int triangles = 0;
    // Where the shape sits in its object's space, for culling.
    float centre[3] = {0, 0, 0};
    float radius = 0;
    float halfSize[3] = {0, 0, 0};  // of the box round the centre that holds the shape
    // Which families of surface patterns its vertices use (kStreetPatterns | ...); 0 none.
    int patterns = 0;
};

// Families of surface patterns, as bits (see GpuMesh::patterns).
constexpr int kStreetPatterns = 1;    // lanes, crossings, paving, grass
constexpr int kBuildingPatterns = 2;  // windows, shop fronts, roofs
constexpr int kSignPatterns = 4;      // posters, roller doors
constexpr int kAllPatterns = 7;

// The pattern family a kind belongs to.
int PatternFamily(float pattern);

class GpuMeshCache {
public:
    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // Null for a Custom mesh without data.
    const GpuMesh* Get(const engine::Mesh& mesh);
    // The mesh's cheaper build for when it is small on screen; null without one.
    const GpuMesh* GetDistant(const engine::Mesh& mesh);
    // Frees the buffers of custom meshes nobody holds any more.
    void DropUnused();
    void Clear();

private:
    using Key = std::tuple<int, int, int, int, int, int>;
    std::map<Key, GpuMesh> meshes_;
    struct Held {
        std::weak_ptr<const engine::MeshData> data;
        GpuMesh gpu;
    };
    std::map<const engine::MeshData*, Held> custom_;
    const GpuMesh* GetCustom(const engine::MeshDataRef& data);
};

// Points the per-instance inputs (placement and material) of the bound vertex array at
// the instance buffer from byte `offset` on.
void BindInstanceInputs(unsigned instanceBuffer, long offset);
constexpr int kInstanceFloats = 28;  // model matrix 16, colour 4, glow + metallic 4, surface 4

}  // namespace backends
