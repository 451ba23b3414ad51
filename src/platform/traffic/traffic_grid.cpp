#include "platform/traffic/traffic_grid.h"

namespace platform {

void TrafficGrid::Clear() {
    for (uint32_t b : used_) heads_[b] = -1;
    used_.clear();
    entries_.clear();
}

void TrafficGrid::Insert(int item, engine::Vec3 position) {
    int x = CellOf(position.x), z = CellOf(position.z);
    uint32_t b = Bucket(x, z);
    if (heads_[b] < 0) used_.push_back(b);
    entries_.push_back({item, x, z, heads_[b]});
    heads_[b] = int(entries_.size()) - 1;
}

}  // namespace platform
