#pragma once
// A uniform grid over the ground plane for the traffic's neighbour queries: who is
// near a point, without looking at every car. Rebuilt each step from the cars'
// positions (one insert per car), queried for the few cells round a point, so a
// step's cost grows with the number of cars and not with its square. Cells are
// hashed into a fixed table, so the grid needs no bounds and allocates nothing once
// it has seen its largest step.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace platform {

class TrafficGrid {
public:
    explicit TrafficGrid(float cellSize = 12) : cell_(cellSize) {}

    void Clear();
    void Insert(int item, engine::Vec3 position);
    // Calls visit(item) for every item inserted into a cell that the square of
    // half-side radius round centre touches. An item can be reported once per
    // insert; callers check real distances themselves.
    template <typename Visit>
    void ForEachNear(engine::Vec3 centre, float radius, Visit&& visit) const {
        int x0 = CellOf(centre.x - radius), x1 = CellOf(centre.x + radius);
        int z0 = CellOf(centre.z - radius), z1 = CellOf(centre.z + radius);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                for (int e = heads_[Bucket(x, z)]; e >= 0; e = entries_[e].next)
                    if (entries_[e].x == x && entries_[e].z == z) visit(entries_[e].item);
    }

private:
    static constexpr uint32_t kBuckets = 4096;  // a power of two
    struct Entry {
        int item, x, z, next;
    };
    int CellOf(float v) const { return int(std::floor(v / cell_)); }
    static uint32_t Bucket(int x, int z) { return (uint32_t(x) * 73856093u ^ uint32_t(z) * 19349663u) & (kBuckets - 1); }

    float cell_;
    std::vector<int> heads_ = std::vector<int>(kBuckets, -1);
    std::vector<Entry> entries_;
    std::vector<uint32_t> used_;  // buckets to clear, so Clear costs what was inserted
};

}  // namespace platform
