#pragma once
// The play scene's city: a grid of blocks with two-lane roads between them, buildings
// on the blocks, one flat ground collider under everything and walls round the edge,
// plus the RoadNetwork the traffic and the police drive on and a start marker on a
// road. The same seed always builds the same city.
#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "platform/traffic/road_network.h"

namespace fuelrun {

struct CityOptions {
    uint32_t seed = 7;
    // The game's city of quarters (centre, docks, houses, the ring road, hills and sea
    // round it); false builds the plain grid below, a small town for tests.
    bool districts = false;
    platform::RoadGrid grid;
    float buildingMinHeight = 8;
    float buildingMaxHeight = 40;
    float pavement = 3;   // between a road's edge and the buildings
    int layer = 0;        // layer of the static city
};

struct City {
    engine::GameObject* root = nullptr;
    platform::RoadNetwork* roads = nullptr;
    engine::GameObject* startMarker = nullptr;  // on a road, facing along it
    std::vector<engine::GameObject*> buildings;
    engine::Vec3 centre;
    float size = 0;       // side of the square the roads cover, metres
};

City BuildCity(engine::Engine& engine, const CityOptions& plan = {});
// Puts the city's start marker halfway along the road lane nearest `near`, facing along
// it (the city's roads built), and says which lane that is.
int PlaceStartMarker(engine::Engine& engine, City& city, engine::Vec3 near);
// The game's city of quarters: see CityOptions::districts.
City BuildDistrictCity(engine::Engine& engine, const CityOptions& plan);

// Where the free drive's refuelling station, repair workshop and tuning shop stand in
// the district city: objects under the city with these names, each posed with its
// forecourt's middle at the origin, x away from the road, z along it.
constexpr const char* kGasStationSite = "GasStationSite";
constexpr const char* kRepairSite = "RepairSite";
constexpr const char* kTuningSite = "TuningSite";

}  // namespace fuelrun
