#include "scenes/play/city_districts.h"

#include <algorithm>
#include <array>

namespace fuelrun {
namespace {
using engine::Vec3;

constexpr std::array<const char*, 4> kNames = {"centre", "waterfront", "residential", "ring"};

// Metres beside the outermost roads' middle that still count as the ring: the road
// and its pavements.
constexpr float kRingReach = 12;

// Lines from block sizes: the first road at 0, each next one a block and a road on.
std::vector<float> Lines(const std::vector<float>& blocks, float roadWidth) {
    std::vector<float> lines{0};
    for (float b : blocks) lines.push_back(lines.back() + b + roadWidth);
    return lines;
}

// Index of the block a coordinate falls in along one axis, clamped to the blocks.
int BlockIndex(const std::vector<float>& lines, float v, float roadHalf) {
    auto it = std::upper_bound(lines.begin(), lines.end(), v + roadHalf);
    return std::clamp(int(it - lines.begin()) - 1, 0, int(lines.size()) - 2);
}
}  // namespace

const char* DistrictName(District d) { return kNames[size_t(d)]; }

bool DistrictFromName(const std::string& name, District& out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) {
            out = District(i);
            return true;
        }
    return false;
}

Vec3 CityPlan::BlockCentre(int bx, int bz) const {
    return grid.origin + Vec3{(grid.LineX(bx) + grid.LineX(bx + 1)) * 0.5f, 0, (grid.LineZ(bz) + grid.LineZ(bz + 1)) * 0.5f};
}

Vec3 CityPlan::BlockSize(int bx, int bz) const {
    return {grid.LineX(bx + 1) - grid.LineX(bx) - grid.roadWidth, 0,
            grid.LineZ(bz + 1) - grid.LineZ(bz) - grid.roadWidth};
}

Vec3 CityPlan::Lo() const { return grid.origin - Vec3{grid.roadWidth * 0.5f, 0, grid.roadWidth * 0.5f}; }

Vec3 CityPlan::Hi() const {
    return grid.origin + Vec3{grid.LineX(grid.JunctionsX() - 1) + grid.roadWidth * 0.5f, 0,
                              grid.LineZ(grid.JunctionsZ() - 1) + grid.roadWidth * 0.5f};
}

District CityPlan::At(Vec3 p) const {
    Vec3 local = p - grid.origin;
    float farX = grid.LineX(grid.JunctionsX() - 1), farZ = grid.LineZ(grid.JunctionsZ() - 1);
    if (std::abs(local.x) < kRingReach || std::abs(local.z) < kRingReach || std::abs(local.x - farX) < kRingReach ||
        std::abs(local.z - farZ) < kRingReach || local.x < 0 || local.z < 0 || local.x > farX || local.z > farZ)
        return District::Ring;
    std::vector<float> xs, zs;
    for (int i = 0; i < grid.JunctionsX(); ++i) xs.push_back(grid.LineX(i));
    for (int k = 0; k < grid.JunctionsZ(); ++k) zs.push_back(grid.LineZ(k));
    float half = grid.roadWidth * 0.5f;
    return Block(BlockIndex(xs, local.x, half), BlockIndex(zs, local.z, half));
}

CityPlan PlanGameCity() {
    CityPlan plan;
    platform::RoadGrid& g = plan.grid;
    g.blocksX = g.blocksZ = 13;
    g.roadWidth = 10;
    g.blockSize = 48;
    // West the houses' deep gardens, east the centre's blocks, the town's smallest; to
    // the south the docks' long warehouse blocks, to the north houses again. (The
    // chase's fuel is balanced on blocks of about this size: smaller ones slow the
    // car at every corner and a pickup then costs more fuel than it should.)
    std::vector<float> xs, zs;
    for (int i = 0; i < g.blocksX; ++i) xs.push_back(i < 5 ? 66.0f : 60.0f);
    for (int k = 0; k < g.blocksZ; ++k) zs.push_back(k < 4 ? 80.0f : k < 10 ? 60.0f : 66.0f);
    g.linesX = Lines(xs, g.roadWidth);
    g.linesZ = Lines(zs, g.roadWidth);
    // The first junction sits so that the city's middle is near the world's origin.
    g.origin = {-g.linesX.back() * 0.5f, 0, -g.linesZ.back() * 0.5f};
    for (int bz = 0; bz < g.blocksZ; ++bz)
        for (int bx = 0; bx < g.blocksX; ++bx)
            plan.blocks.push_back(bz < 4                 ? District::Waterfront
                                  : bx < 5 || bz >= 10 ? District::Residential
                                                       : District::Centre);
    return plan;
}

CityPlan PlanUniformCity(const platform::RoadGrid& grid, District everywhere) {
    CityPlan plan;
    plan.grid = grid;
    plan.blocks.assign(size_t(grid.blocksX * grid.blocksZ), everywhere);
    return plan;
}

const CityPlan* SceneCityPlan(engine::Engine& e) {
    auto* d = e.FindComponent<CityDistricts>(true);
    return d ? &d->plan : nullptr;
}

}  // namespace fuelrun
