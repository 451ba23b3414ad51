#include "backends/gl/gpu_mesh_cache.h"

#include <cmath>
#include <cstddef>

#include "backends/gl/gl_api.h"
#include "backends/gl/mesh_geometry.h"

namespace backends {

GpuMeshCache::~GpuMeshCache() { Clear(); }

const GpuMesh& GpuMeshCache::Get(const engine::Mesh& mesh) {
    // Only car bodies use their parameters; a hundredth is finer than anyone can see.
    bool shaped = mesh.shape == engine::MeshShape::CarBody;
    auto q = [&](size_t i) { return shaped ? static_cast<int>(std::lround(mesh.params[i] * 100)) : 0; };
    Key key{static_cast<int>(mesh.shape), shaped ? mesh.variant : 0, q(0), q(1), q(2), q(3)};
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;

    MeshGeometry geo = BuildMeshGeometry(mesh);
    GpuMesh gm;
    gm.vertexCount = static_cast<int>(geo.vertices.size());
    glGenVertexArrays(1, &gm.vao);
    glGenBuffers(1, &gm.vbo);
    glBindVertexArray(gm.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gm.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geo.vertices.size() * sizeof(MeshVertex)),
                 geo.vertices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, shade)));
    glBindVertexArray(0);
    return meshes_.emplace(key, gm).first->second;
}

void GpuMeshCache::Clear() {
    for (auto& [k, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteVertexArrays(1, &m.vao);
    }
    meshes_.clear();
}

}  // namespace backends
