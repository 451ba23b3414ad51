#include "chase/roadblock_layout.h"

#include <algorithm>

namespace fuelrun {

float RoadblockLayout::GapCentre(float roadWidth, float share) {
    float half = roadWidth * 0.5f;
    float lo = -half + kKerbClear + kGap * 0.5f, hi = half - kKerbClear - kGap * 0.5f;
    return lo + (hi - lo) * std::clamp(share, 0.0f, 1.0f);
}

std::vector<BarrierPiece> RoadblockLayout::Across(float roadWidth, float share) {
    std::vector<BarrierPiece> pieces;
    float half = roadWidth * 0.5f;
    if (roadWidth < kGap + 2 * kKerbClear) return pieces;
    float gap = GapCentre(roadWidth, share);
    float left = gap - kGap * 0.5f, right = gap + kGap * 0.5f;
    pieces.push_back({(-half + left) * 0.5f, left + half});
    pieces.push_back({(right + half) * 0.5f, half - right});
    return pieces;
}

}  // namespace fuelrun
