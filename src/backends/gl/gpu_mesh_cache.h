#pragma once
// Vertex buffers of the render shapes, made on first use and kept: a car body's
// parameters make their own entry, so cars of different proportions never share one.
#include <map>
#include <tuple>

#include "engine/render/mesh_renderer.h"

namespace backends {

struct GpuMesh {
    unsigned vao = 0;
    unsigned vbo = 0;
    int vertexCount = 0;
};

class GpuMeshCache {
public:
    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    const GpuMesh& Get(const engine::Mesh& mesh);
    void Clear();

private:
    using Key = std::tuple<int, int, int, int, int, int>;
    std::map<Key, GpuMesh> meshes_;
};

}  // namespace backends
