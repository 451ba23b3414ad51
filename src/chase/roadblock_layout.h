#pragma once
// A roadblock across a road: barriers from kerb to kerb with one gap a good driver
// can thread. Where the gap falls is drawn (a share in [0, 1)), so the player reads
// each roadblock afresh; it never lies against a kerb, where a wall would close it.
#include <vector>

namespace fuelrun {

struct BarrierPiece {
    float across = 0;  // centre, metres right of the road's middle
    float width = 0;
};

struct RoadblockLayout {
    static constexpr float kGap = 3.4f;      // a car is 1.8-2 m wide
    static constexpr float kKerbClear = 1.0f;
    // The pieces across a road this wide; none for a road too narrow for a gap.
    static std::vector<BarrierPiece> Across(float roadWidth, float share);
    // Metres right of the road's middle to the centre of the gap the pieces leave.
    static float GapCentre(float roadWidth, float share);
};

}  // namespace fuelrun
