#pragma once
// The city's quarters: where the roads run, which quarter each block belongs to, and
// which quarter a point lies in. A tight centre of towers and alleys, the docks along
// the water with wide blocks of warehouses, a residential quarter of houses and
// gardens, and the ring road round all of them.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/math.h"
#include "platform/traffic/road_network.h"

namespace fuelrun {

enum class District { Centre, Waterfront, Residential, Ring };

// The names scripts and the README use: "centre", "waterfront", "residential", "ring".
const char* DistrictName(District d);
// False for a name that is no district's.
bool DistrictFromName(const std::string& name, District& out);

struct CityPlan {
    platform::RoadGrid grid;
    std::vector<District> blocks;  // row by row, x fastest

    District Block(int bx, int bz) const { return blocks[size_t(bz * grid.blocksX + bx)]; }
    // Block centre and its size between the roads' edges.
    engine::Vec3 BlockCentre(int bx, int bz) const;
    engine::Vec3 BlockSize(int bx, int bz) const;  // x and z; y unused
    // The quarter under a point: on or beside the outermost roads it is the ring,
    // elsewhere the block's quarter (a road belongs to the block on its +x, +z side).
    District At(engine::Vec3 p) const;
    // The drivable area's edge: the outer kerbs of the ring road.
    engine::Vec3 Lo() const;
    engine::Vec3 Hi() const;
};

// The game's city: thirteen blocks each way, the docks to the south (-z), houses to
// the west and north, the centre between.
CityPlan PlanGameCity();
// A plan with every block one quarter on the given grid (the small test towns).
CityPlan PlanUniformCity(const platform::RoadGrid& grid, District everywhere);

// Kept on the city so that anything in the scene can ask where it is.
class CityDistricts : public engine::Component {
public:
    CityPlan plan;
};

// The scene's city quarters, or null in a scene without a city.
const CityPlan* SceneCityPlan(engine::Engine& e);

}  // namespace fuelrun
