#pragma once
// A uniform grid over the ground plane for the traffic's neighbour queries: who is
// near a point, without looking at every car. Rebuilt each step from the cars'
// positions (one insert per car), queried for the few cells round a point, so a
// step's cost grows with the number of cars and not with its square. The cells
// cover the box round what was inserted and are laid out side by side (sorted by
// cell at the first question after an insert), so a question reads a few short runs
// of one array; nothing is allocated once the grid has seen its largest step.
#include <algorithm>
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
    // half-side radius round centre touches (and maybe a few more). An item can be
    // reported once per insert; callers check real distances themselves.
    template <typename Visit>
    void ForEachNear(engine::Vec3 centre, float radius, Visit&& visit) const {
        if (!sorted_) Sort();
        if (items_.empty()) return;
        // Clamped to the box: its edge cells also hold whatever lies beyond them.
        int x0 = std::clamp(CellOf(centre.x - radius), minX_, maxX_), x1 = std::clamp(CellOf(centre.x + radius), minX_, maxX_);
        int z0 = std::clamp(CellOf(centre.z - radius), minZ_, maxZ_), z1 = std::clamp(CellOf(centre.z + radius), minZ_, maxZ_);
        int width = maxX_ - minX_ + 1;
        for (int z = z0; z <= z1; ++z) {
            // A row's cells lie side by side: one run from the first cell to the last.
            int row = (z - minZ_) * width - minX_;
            for (int i = starts_[size_t(row + x0)]; i < starts_[size_t(row + x1 + 1)]; ++i) visit(order_[size_t(i)]);
        }
    }

private:
    struct Entry {
        int item, x, z;
    };
    int CellOf(float v) const { return int(std::floor(v / cell_)); }
    void Sort() const;

    float cell_;
    std::vector<Entry> items_;
    // Filled by Sort: the items by cell, and where each cell's run starts.
    mutable std::vector<int> order_, starts_, scratch_;
    mutable int minX_ = 0, maxX_ = -1, minZ_ = 0, maxZ_ = -1;
    mutable bool sorted_ = true;
};

}  // namespace platform
