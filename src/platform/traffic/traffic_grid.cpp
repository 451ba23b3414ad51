#include "platform/traffic/traffic_grid.h"

namespace platform {
namespace {
// More cells than this (an item put down far from the others) and the box is
// clamped: items outside it are filed in its edge cells, which only costs a look
// at a few more of them.
constexpr int kMostCellsASide = 400;
}  // namespace

void TrafficGrid::Clear() {
    items_.clear();
    sorted_ = false;
}

void TrafficGrid::Insert(int item, engine::Vec3 position) {
    items_.push_back({item, CellOf(position.x), CellOf(position.z)});
    sorted_ = false;
}

void TrafficGrid::Sort() const {
    sorted_ = true;
    order_.clear();
    if (items_.empty()) return;
    // The box round the items' cells (round the first one's, at most so wide).
    const Entry& first = items_.front();
    minX_ = maxX_ = first.x;
    minZ_ = maxZ_ = first.z;
    for (const Entry& e : items_) {
        minX_ = std::min(minX_, e.x), maxX_ = std::max(maxX_, e.x);
        minZ_ = std::min(minZ_, e.z), maxZ_ = std::max(maxZ_, e.z);
    }
    minX_ = std::max(minX_, first.x - kMostCellsASide), maxX_ = std::min(maxX_, first.x + kMostCellsASide);
    minZ_ = std::max(minZ_, first.z - kMostCellsASide), maxZ_ = std::min(maxZ_, first.z + kMostCellsASide);
    int width = maxX_ - minX_ + 1, cells = width * (maxZ_ - minZ_ + 1);
    auto cellOf = [&](const Entry& e) {
        return (std::clamp(e.z, minZ_, maxZ_) - minZ_) * width + (std::clamp(e.x, minX_, maxX_) - minX_);
    };
    // Counted, then filed: each cell's items side by side, in the order they came.
    starts_.assign(size_t(cells) + 1, 0);
    for (const Entry& e : items_) ++starts_[size_t(cellOf(e)) + 1];
    for (size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
    order_.resize(items_.size());
    std::vector<int>& next = scratch_;
    next.assign(starts_.begin(), starts_.end() - 1);
    for (const Entry& e : items_) order_[size_t(next[size_t(cellOf(e))]++)] = e.item;
}

}  // namespace platform
