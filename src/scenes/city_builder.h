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

struct CitySpec {
    uint32_t seed = 7;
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

City BuildCity(engine::Engine& engine, const CitySpec& plan = {});

}  // namespace fuelrun
