/*
 * Uploads meshes to OpenGL on first request and hands back the cached copy afterwards. Custom
 * meshes are keyed by the address of their data and watched through a weak reference, so the cache
 * does not keep them alive; built-in shapes are keyed by shape and, for car bodies, variant and
 * rounded parameters. Each vertex array holds the per-vertex layout, while the per-instance
 * pointers are set separately before drawing. Uploading, releasing and destroying the cache all
 * make GL calls, so they need the context current.
 */
#include "backends/gl/gpu_mesh_cache.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "backends/gl/gl_api.h"
#include "backends/gl/mesh_geometry.h"

namespace backends {
namespace {
GpuMesh Upload(const std::vector<engine::MeshVertex>& vertices, const std::vector<uint32_t>* indices) {
    GpuMesh gm;
    glGenVertexArrays(1, &gm.vao);
    glGenBuffers(1, &gm.vbo);
    glBindVertexArray(gm.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gm.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(engine::MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(engine::MeshVertex);
    auto attrib = [&](GLuint at, int size, size_t offset) {
        glEnableVertexAttribArray(at);
        glVertexAttribPointer(at, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attrib(0, 3, offsetof(engine::MeshVertex, x));
    attrib(1, 3, offsetof(engine::MeshVertex, nx));
    attrib(2, 1, offsetof(engine::MeshVertex, shade));
    attrib(3, 3, offsetof(engine::MeshVertex, r));
    attrib(4, 3, offsetof(engine::MeshVertex, pattern));
    attrib(12, 4, offsetof(engine::MeshVertex, paint));
    attrib(13, 1, offsetof(engine::MeshVertex, lamp));
    if (indices && !indices->empty()) {
        glGenBuffers(1, &gm.ibo);
        // The vertex array remembers this binding, so it has to be made while gm.vao is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices->size() * sizeof(uint32_t)),
                     indices->data(), GL_STATIC_DRAW);
        gm.count = static_cast<int>(indices->size());
    } else {
        gm.count = static_cast<int>(vertices.size());
    }
    gm.triangles = gm.count / 3;
    // Gathers the families of all vertices into one mask, so a mesh mixing road and poster carries
    // both the street and sign bits.
    for (const engine::MeshVertex& v : vertices) gm.patterns |= PatternFamily(v.pattern);
    // The instance inputs step once per instance.
    for (GLuint at = 5; at <= 11; ++at) {
        // Inputs 5 to 11 get no pointer here; BindInstanceInputs supplies it for each instance
        // buffer.
        glEnableVertexAttribArray(at);
        glVertexAttribDivisor(at, 1);
    }
    glBindVertexArray(0);
    return gm;
}

void Release(GpuMesh& m) {
    glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    glDeleteVertexArrays(1, &m.vao);
}
}  // namespace

int PatternFamily(float pattern) {
    // Kinds repeat every 16 after rounding, so 1 and 17 give the same family.
    int kind = static_cast<int>(std::lround(pattern)) % 16;
    using P = engine::SurfacePattern;
    switch (static_cast<P>(kind)) {
        case P::Plain: return 0;
        case P::Road:
        case P::Crossing:
        case P::Paving:
        case P::Grass: return kStreetPatterns;
        case P::Poster:
        case P::Shutter: return kSignPatterns;
        default: return kBuildingPatterns;
    }
}

// Needs the mesh's vertex array bound, since the pointers are stored in it. The offset is in bytes
// and picks the first instance; seven groups of four floats follow, so input 7 starts 32 bytes
// past it.
void BindInstanceInputs(unsigned instanceBuffer, long offset) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (GLuint i = 0; i < 7; ++i)
        glVertexAttribPointer(5 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset + static_cast<long>(i * 4 * sizeof(float))));
}

GpuMeshCache::~GpuMeshCache() { Clear(); }

const GpuMesh* GpuMeshCache::GetCustom(const engine::MeshDataRef& data) {
    if (!data || data->vertices.empty()) return nullptr;
    // A live mesh is found by address alone, so vertices edited in place after the first upload
    // are not sent again.
    auto it = custom_.find(data.get());
    // The same address may be a new mesh once the old one has gone.
    if (it != custom_.end() && !it->second.data.expired()) return &it->second.gpu;
    if (it != custom_.end()) {
        Release(it->second.gpu);
        custom_.erase(it);
    }
    GpuMesh gm = Upload(data->vertices, &data->indices);
    gm.centre[0] = data->centre.x;
    gm.centre[1] = data->centre.y;
    gm.centre[2] = data->centre.z;
    gm.radius = data->radius;
    gm.halfSize[0] = data->halfSize.x;
    gm.halfSize[1] = data->halfSize.y;
    gm.halfSize[2] = data->halfSize.z;
    return &custom_.emplace(data.get(), Held{data, gm}).first->second.gpu;
}

const GpuMesh* GpuMeshCache::GetDistant(const engine::Mesh& mesh) {
    return mesh.shape == engine::MeshShape::Custom ? GetCustom(mesh.distantData) : nullptr;
}

const GpuMesh* GpuMeshCache::Get(const engine::Mesh& mesh) {
    if (mesh.shape == engine::MeshShape::Custom) return GetCustom(mesh.data);
    // Only car bodies use their parameters; a hundredth is finer than anyone can see.
    bool shaped = mesh.shape == engine::MeshShape::CarBody;
    // Parameters of 1.226 and 1.234 both round to 123 and share one mesh, built from whichever was
    // asked for first. Other shapes use zeros, so differing parameters don't add copies.
    auto q = [&](size_t i) { return shaped ? static_cast<int>(std::lround(mesh.params[i] * 100)) : 0; };
    Key key{static_cast<int>(mesh.shape), shaped ? mesh.variant : 0, q(0), q(1), q(2), q(3)};
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return &it->second;
    MeshGeometry geo = BuildMeshGeometry(mesh);
    GpuMesh gm = Upload(geo.vertices, nullptr);
    gm.radius = kUnitShapeRadius;
    gm.halfSize[0] = gm.halfSize[1] = gm.halfSize[2] = kUnitShapeRadius;
    return &meshes_.emplace(key, gm).first->second;
}

void GpuMeshCache::DropUnused() {
    for (auto it = custom_.begin(); it != custom_.end();) {
        // Frees the buffers of custom meshes whose data has gone; pointers handed out for them end
        // here too. Built-in shapes stay until Clear.
        if (it->second.data.expired()) {
            Release(it->second.gpu);
            it = custom_.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuMeshCache::Clear() {
    for (auto& [k, m] : meshes_) Release(m);
    meshes_.clear();
    for (auto& [k, h] : custom_) Release(h.gpu);
    custom_.clear();
}

}  // namespace backends
