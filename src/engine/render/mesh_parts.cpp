// Splitting a big merged mesh into parts a view can cull one by one: a software
// rasteriser runs the vertex work of every triangle it is given, on screen or not, and
// a city block's buildings seen from one street show only half of their walls.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/mesh_data.h"

namespace engine {
namespace {

// The ways a triangle can face, in the order its parts are kept within a square. A
// wall's two neighbours in the turn round are next to it, with the mixed triangles
// (seen from everywhere) in the middle, so that the walls one eye sees are mostly one
// run of indices, drawn by one call.
constexpr Vec3 kFacings[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}};
constexpr int kMixed = 3;

int FacingOf(Vec3 a, Vec3 b, Vec3 c) {
    Vec3 n = Cross(b - a, c - a);  // the outward normal, as the builder winds its faces
    float length = n.Length();
    if (length <= 0) return kMixed;
    n = n * (1 / length);
    for (int i = 0; i < static_cast<int>(std::size(kFacings)); ++i)
        if (i != kMixed && Dot(n, kFacings[i]) > 0.999f) return i;
    return kMixed;
}

}  // namespace

void MeshData::SplitIntoParts(float cellSize) {
    parts.clear();
    if (indices.size() < 3 || cellSize <= 0) return;
    auto at = [&](uint32_t i) { return Vec3{vertices[i].x, vertices[i].y, vertices[i].z}; };
    // Triangles by (square along x, square along z, facing), each keeping its order.
    using Key = std::tuple<int, int, int>;
    std::map<Key, std::vector<uint32_t>> groups;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vec3 a = at(indices[t]), b = at(indices[t + 1]), c = at(indices[t + 2]);
        Vec3 mid = (a + b + c) * (1.0f / 3);
        Key key{static_cast<int>(std::floor(mid.x / cellSize)), static_cast<int>(std::floor(mid.z / cellSize)),
                FacingOf(a, b, c)};
        auto& g = groups[key];
        g.insert(g.end(), indices.begin() + static_cast<long>(t), indices.begin() + static_cast<long>(t) + 3);
    }
    indices.clear();
    for (auto& [key, tris] : groups) {
        MeshPart part;
        part.firstIndex = static_cast<uint32_t>(indices.size());
        part.indexCount = static_cast<uint32_t>(tris.size());
        Vec3 lo = at(tris[0]), hi = lo;
        for (uint32_t i : tris) {
            lo = Min(lo, at(i));
            hi = Max(hi, at(i));
        }
        part.centre = (lo + hi) * 0.5f;
        part.halfSize = (hi - lo) * 0.5f;
        part.facing = kFacings[std::get<2>(key)];
        part.backOffset = 1e30f;
        for (uint32_t i : tris) part.backOffset = std::min(part.backOffset, Dot(part.facing, at(i)));
        indices.insert(indices.end(), tris.begin(), tris.end());
        parts.push_back(part);
    }
}

}  // namespace engine
