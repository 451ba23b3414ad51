#pragma once
// The lanes' straight pieces sorted into a uniform grid over the ground plane, built
// once for a road network, so "which lane is nearest" looks at the few cells round a
// point instead of every piece of every lane. A piece is filed in every cell its
// bounding box touches.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math.h"

namespace platform {

struct Lane;

class LaneSegmentGrid {
public:
    // One straight piece: lane `lane`, from points[index - 1] to points[index].
    struct Segment {
        int lane, index;
    };

    void Build(const std::vector<Lane>& lanes, float cellSize = 10);
    bool empty() const { return cells_.empty(); }

    // Calls visit(segment) for the pieces in ring after ring of cells out from p; after
    // each ring, done(reach) is asked whether to stop, where reach is how far from p a
    // piece not yet visited lies at least. Stops by itself once every cell is visited.
    // A piece may be visited more than once.
    template <typename Visit, typename Done>
    void Search(engine::Vec3 p, Visit&& visit, Done&& done) const {
        if (empty()) return;
        int cx = std::clamp(CellX(p.x), 0, nx_ - 1), cz = std::clamp(CellZ(p.z), 0, nz_ - 1);
        int most = std::max(std::max(cx, nx_ - 1 - cx), std::max(cz, nz_ - 1 - cz));
        for (int r = 0; r <= most; ++r) {
            for (int z = cz - r; z <= cz + r; ++z) {
                if (z < 0 || z >= nz_) continue;
                bool edge = z == cz - r || z == cz + r;
                for (int x = cx - r; x <= cx + r; x += edge ? 1 : 2 * r) {
                    if (x >= 0 && x < nx_) VisitCell(x, z, visit);
                    if (r == 0) break;
                }
            }
            // The square of cells visited so far; anything outside it is at least this far.
            float x0 = minX_ + (cx - r) * cell_, x1 = minX_ + (cx + r + 1) * cell_;
            float z0 = minZ_ + (cz - r) * cell_, z1 = minZ_ + (cz + r + 1) * cell_;
            float reach = std::min(std::min(p.x - x0, x1 - p.x), std::min(p.z - z0, z1 - p.z));
            if (done(reach)) return;
        }
    }

    // Calls visit(segment) for the pieces in every cell the square of half-side radius
    // round p touches. A piece may be visited more than once.
    template <typename Visit>
    void ForEachNear(engine::Vec3 p, float radius, Visit&& visit) const {
        if (empty()) return;
        int x0 = std::max(CellX(p.x - radius), 0), x1 = std::min(CellX(p.x + radius), nx_ - 1);
        int z0 = std::max(CellZ(p.z - radius), 0), z1 = std::min(CellZ(p.z + radius), nz_ - 1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) VisitCell(x, z, visit);
    }

private:
    int CellX(float x) const { return int(std::floor((x - minX_) / cell_)); }
    int CellZ(float z) const { return int(std::floor((z - minZ_) / cell_)); }
    template <typename Visit>
    void VisitCell(int x, int z, Visit& visit) const {
        int c = z * nx_ + x;
        for (int i = cells_[c]; i < cells_[c + 1]; ++i) visit(segments_[i]);
    }

    float cell_ = 10, minX_ = 0, minZ_ = 0;
    int nx_ = 0, nz_ = 0;
    std::vector<int> cells_;          // cell c's pieces are segments_[cells_[c] .. cells_[c + 1])
    std::vector<Segment> segments_;
};

}  // namespace platform
