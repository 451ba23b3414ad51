/*
 * Finds the bounds of the lane pieces, then files each piece's lane and point index by cell in two
 * matching passes, so the result fits only the lane list it was built from.
 */
#include "platform/traffic/lane_segment_grid.h"

#include <limits>

#include "platform/traffic/road_network.h"

namespace platform {

void LaneSegmentGrid::Build(const std::vector<Lane>& lanes, float cellSize) {
    cells_.clear();
    segments_.clear();
    cell_ = std::max(cellSize, 0.5f);
    float inf = std::numeric_limits<float>::max();
    float maxX = -inf, maxZ = -inf;
    minX_ = minZ_ = inf;
    for (const Lane& l : lanes)
        for (size_t i = 1; i < l.points.size(); ++i)
            for (const engine::Vec3& q : {l.points[i - 1], l.points[i]}) {
                minX_ = std::min(minX_, q.x), maxX = std::max(maxX, q.x);
                minZ_ = std::min(minZ_, q.z), maxZ = std::max(maxZ, q.z);
            }
    // cells_ stays empty here, which makes empty() true and both searches return at once.
    if (minX_ > maxX) return;  // no pieces at all
    nx_ = CellX(maxX) + 1;
    nz_ = CellZ(maxZ) + 1;
    // Counted first, then filed, so each cell's pieces sit side by side.
    auto eachCell = [&](const Lane& l, size_t i, auto&& f) {
        engine::Vec3 a = l.points[i - 1], b = l.points[i];
        int x0 = CellX(std::min(a.x, b.x)), x1 = CellX(std::max(a.x, b.x));
        int z0 = CellZ(std::min(a.z, b.z)), z1 = CellZ(std::max(a.z, b.z));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) f(z * nx_ + x);
    };
    std::vector<int> count(size_t(nx_) * nz_ + 1, 0);
    // Counts go one slot up, so the running sum turns them into starts: counts 2, 0, 3 become 0,
    // 2, 2, 5.
    for (const Lane& l : lanes)
        for (size_t i = 1; i < l.points.size(); ++i) eachCell(l, i, [&](int c) { ++count[c + 1]; });
    for (size_t c = 1; c < count.size(); ++c) count[c] += count[c - 1];
    // Copied before filing, because the loop below moves each count[c] on to that cell's next free
    // slot.
    cells_ = count;
    segments_.resize(size_t(count.back()));
    for (int li = 0; li < int(lanes.size()); ++li)
        for (size_t i = 1; i < lanes[li].points.size(); ++i)
            eachCell(lanes[li], i, [&](int c) { segments_[size_t(count[c]++)] = {li, int(i)}; });
}

}  // namespace platform
