/*
 * Collects vertices and indices in one MeshData until Take hands it over. Box goes through Block,
 * and Block through Quad, to Polygon, which gives each face its own corners, one normal and a fan
 * of triangles; SmoothQuad and Append write to the mesh directly. Vertex stamps the current finish
 * on each corner, so SetFinish has to come before the faces it is meant for, while appended meshes
 * keep the finish they were built with.
 */
#include "scenes/facet_builder.h"

#include <algorithm>

namespace fuelrun {
using engine::Vec3;
namespace {
// The face's normal by Newell's method: one normal for the whole face, so a slightly
// bent quad still shades as one flat facet. Not normalised.
Vec3 Newell(const std::vector<Vec3>& corners) {
    Vec3 n;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vec3 p = corners[i], q = corners[(i + 1) % corners.size()];
        n += Vec3{(p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x), (p.x - q.x) * (p.y + q.y)};
    }
    return n;
}
}  // namespace

std::uint32_t FacetBuilder::Vertex(Vec3 p, Vec3 n) {
    const Finish& f = finish_;
    engine::MeshVertex v{p.x, p.y, p.z, n.x, n.y, n.z};
    v.r = f.tint.r, v.g = f.tint.g, v.b = f.tint.b;
    v.paint = f.paint, v.metallic = f.metallic, v.smoothness = f.smoothness, v.glow = f.glow, v.lamp = f.lamp;
    data_.vertices.push_back(v);
    return static_cast<std::uint32_t>(data_.vertices.size() - 1);
}

void FacetBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) { Polygon({a, b, c}); }

void FacetBuilder::Polygon(const std::vector<Vec3>& corners) {
    if (corners.size() < 3) return;
    Vec3 n = Newell(corners);
    // The normal's length is twice the face's area, so this drops faces below about 5e-8 square
    // units, before normalising would divide by almost nothing.
    if (n.LengthSquared() < 1e-14f) return;  // no area: nothing to draw
    n = n.Normalized();
    std::uint32_t first = Vertex(corners[0], n);
    for (size_t i = 1; i < corners.size(); ++i) Vertex(corners[i], n);
    // A fan from the first corner: five corners give (0,1,2), (0,2,3) and (0,3,4). It fills the
    // face correctly only if the polygon is convex.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        data_.indices.insert(data_.indices.end(), {first, first + i, first + i + 1});
}

void FacetBuilder::PolygonFacing(std::vector<Vec3> corners, Vec3 outward) {
    // Only the sign counts, so outward need not be a unit vector. At right angles to the face it
    // decides nothing and the given order stays.
    if (Dot(Newell(corners), outward) < 0) std::reverse(corners.begin(), corners.end());
    Polygon(corners);
}

void FacetBuilder::SmoothQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 na, Vec3 nb, Vec3 nc, Vec3 nd) {
    std::uint32_t i = Vertex(a, na.Normalized()), j = Vertex(b, nb.Normalized()), k = Vertex(c, nc.Normalized()),
                  l = Vertex(d, nd.Normalized());
    data_.indices.insert(data_.indices.end(), {i, j, k, i, k, l});
}

// Corner i of the top must belong above corner i of the bottom, since the sides join them by
// index.
void FacetBuilder::Block(const Vec3 (&b)[4], const Vec3 (&t)[4]) {
    Quad(b[0], b[1], b[2], b[3]);  // underside
    Quad(t[3], t[2], t[1], t[0]);  // top
    Quad(b[3], b[2], t[2], t[3]);  // front
    Quad(b[1], b[0], t[0], t[1]);  // back
    Quad(b[0], b[3], t[3], t[0]);  // left
    Quad(b[2], b[1], t[1], t[2]);  // right
}

// Each coordinate of lo must be below that of hi; one swapped axis turns all the faces inward.
void FacetBuilder::Box(Vec3 lo, Vec3 hi) {
    const Vec3 bottom[4] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}};
    const Vec3 top[4] = {{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    Block(bottom, top);
}

void FacetBuilder::Append(const engine::MeshData& other, Vec3 offset, bool mirrorX) {
    // The other mesh counts its vertices from zero, so its indices move up by what is already
    // here. It must not be this builder's own data, which grows during the loop.
    const auto base = static_cast<std::uint32_t>(data_.vertices.size());
    for (engine::MeshVertex v : other.vertices) {
        // Mirroring comes before the move, so the offset itself is not mirrored: x = 0.5 with an
        // offset of 2 ends at 1.5.
        if (mirrorX) v.x = -v.x, v.nx = -v.nx;
        v.x += offset.x, v.y += offset.y, v.z += offset.z;
        data_.vertices.push_back(v);
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        std::uint32_t a = other.indices[i] + base, b = other.indices[i + 1] + base, c = other.indices[i + 2] + base;
        // A mirror turns the winding round; swapping two corners turns it back.
        if (mirrorX) std::swap(b, c);
        data_.indices.insert(data_.indices.end(), {a, b, c});
    }
}

engine::MeshDataRef FacetBuilder::Take() {
    data_.ComputeBounds();
    auto out = std::make_shared<const engine::MeshData>(std::move(data_));
    // A fresh mesh replaces the moved-from one, whose contents cannot be relied on. The finish is
    // kept for the next mesh.
    data_ = engine::MeshData{};
    return out;
}

}  // namespace fuelrun
