/*
 * Computes a mesh's bounds and builds meshes face by face. Boxes, columns and cones all reduce to
 * Quad, which appends four vertices and six indices to the builder's data, so faces share no
 * vertices and each is shaded flat. TakeInParts then computes the bounds, splits the triangles if
 * asked and moves the data out; Take is the same call with a cell size of 0.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
}

void MeshData::ComputeBounds() {
    if (vertices.empty()) {
        centre = {};
        radius = 0;
        halfSize = {};
        return;
    }
    // Starting from a real vertex, not zero, keeps the origin from stretching the box of a mesh
    // that lies away from it.
    Vec3 lo{vertices[0].x, vertices[0].y, vertices[0].z}, hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = Min(lo, {v.x, v.y, v.z});
        hi = Max(hi, {v.x, v.y, v.z});
    }
    centre = (lo + hi) * 0.5f;
    halfSize = (hi - lo) * 0.5f;
    radius = 0;
    // Needs the finished centre, hence a second pass over the vertices.
    for (const MeshVertex& v : vertices) radius = std::max(radius, Distance(centre, {v.x, v.y, v.z}));
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Face& face, std::array<float, 8> uv) {
    // The normal comes from a, b and c alone, so these must not lie on one line, and d should lie
    // in their plane.
    Vec3 n = Cross(b - a, c - a).Normalized();
    auto base = static_cast<uint32_t>(data_.vertices.size());
    const Vec3 corners[4] = {a, b, c, d};
    // Packs two numbers into one float: Road (2) with variant 3 gives 2 + 48 = 50. Pattern values
    // must stay below 16 to remain separable.
    float pattern = static_cast<float>(static_cast<int>(face.pattern) + 16 * face.variant);
    for (int i = 0; i < 4; ++i) {
        const Vec3& p = corners[i];
        data_.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, 1, face.color.r, face.color.g, face.color.b, pattern,
                                  uv[static_cast<size_t>(2 * i)], uv[static_cast<size_t>(2 * i + 1)]});
    }
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) data_.indices.push_back(base + k);
}

void MeshBuilder::Box(Vec3 lo, Vec3 hi, const Face& side, const Face& top, float cellWidth, float cellHeight,
                      float firstCell) {
    float h = hi.y - lo.y;
    // Pattern coordinates on a wall count whole cells along it (so windows never get
    // cut at a corner) and cells of cellHeight up from the foot.
    auto cells = [&](float length) {
        // A 10 m wall with 3 m cells gets 3 cells, each stretched to 3.33 m; a 1 m wall rounds to
        // 0 and is raised to 1.
        return cellWidth > 0 ? std::max(1.0f, std::round(length / cellWidth)) : length;
    };
    float up = cellHeight > 0 ? h / cellHeight : h;
    auto wall = [&](float length) {
        float u = cells(length);
        // Height isn't rounded: 10 m with 4 m cells from firstCell 2 runs v from 2 to 4.5.
        return std::array<float, 8>{0, firstCell, u, firstCell, u, firstCell + up, 0, firstCell + up};
    };
    // Counter-clockwise seen from outside in the game's left-handed world (y up, z forward).
    Vec3 b0{lo.x, lo.y, lo.z}, b1{hi.x, lo.y, lo.z}, b2{hi.x, lo.y, hi.z}, b3{lo.x, lo.y, hi.z};
    Vec3 t0{lo.x, hi.y, lo.z}, t1{hi.x, hi.y, lo.z}, t2{hi.x, hi.y, hi.z}, t3{lo.x, hi.y, hi.z};
    Quad(t3, t2, t1, t0, top, {lo.x, hi.z, hi.x, hi.z, hi.x, lo.z, lo.x, lo.z});
    float w = hi.x - lo.x, d = hi.z - lo.z;
    Quad(b3, b2, t2, t3, side, wall(w));  // front, +z
    Quad(b1, b0, t0, t1, side, wall(w));  // back, -z
    Quad(b0, b3, t3, t0, side, wall(d));  // left, -x
    Quad(b2, b1, t1, t2, side, wall(d));  // right, +x
}

void MeshBuilder::TurnedBox(Vec3 centre, Vec3 size, float yaw, const Face& face) {
    Quat q = Quat::Euler(0, yaw, 0);
    Vec3 h = size * 0.5f;
    // Takes signs, -1 or 1 per axis, that pick a corner of the unturned box before it is rotated
    // about the centre.
    auto at = [&](float x, float y, float z) { return centre + q.Rotate({x * h.x, y * h.y, z * h.z}); };
    Vec3 b0 = at(-1, -1, -1), b1 = at(1, -1, -1), b2 = at(1, -1, 1), b3 = at(-1, -1, 1);
    Vec3 t0 = at(-1, 1, -1), t1 = at(1, 1, -1), t2 = at(1, 1, 1), t3 = at(-1, 1, 1);
    Quad(t3, t2, t1, t0, face);
    Quad(b0, b1, b2, b3, face);
    Quad(b3, b2, t2, t3, face);
    Quad(b1, b0, t0, t1, face);
    Quad(b0, b3, t3, t0, face);
    Quad(b2, b1, t1, t2, face);
}

void MeshBuilder::Column(Vec3 base, float radius, float height, int segments, const Face& face) {
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        // Written like the next side's a0, so neighbouring sides meet at the same corner.
        float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        Vec3 p0 = base + Vec3{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        Vec3 p1 = base + Vec3{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        Vec3 up{0, height, 0};
        // Sides only; both ends stay open.
        Quad(p1, p0, p0 + up, p1 + up, face);
    }
}

void MeshBuilder::Cone(Vec3 base, float radius, float height, int segments, const Face& face) {
    Vec3 tip = base + Vec3{0, height, 0};
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        Vec3 p0 = base + Vec3{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        // The normal still holds, as p1, p0 and the tip differ; the second triangle has no area.
        Vec3 p1 = base + Vec3{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        // A quad with two corners at the tip keeps one code path for every face.
        Quad(p1, p0, tip, tip, face);
    }
}

MeshDataRef MeshBuilder::Take() { return TakeInParts(0); }

MeshDataRef MeshBuilder::TakeInParts(float cellSize) {
    data_.ComputeBounds();
    if (cellSize > 0) data_.SplitIntoParts(cellSize);
    auto out = std::make_shared<const MeshData>(std::move(data_));
    // Moving empties only the vectors dependably, so this also resets the old bounds before the
    // builder is reused.
    data_ = {};
    return out;
}

}  // namespace engine
