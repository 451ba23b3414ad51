#pragma once
// The minimap's picture of the city, drawn once when the drive loads: the town's
// blocks, pavements along the roads and the roads themselves, taken from the road
// network the traffic drives on. Flat colours, no lighting, no shadows.
#include "engine/math.h"
#include "engine/ui/picture.h"

namespace platform {
class RoadNetwork;
}

namespace fuelrun {

struct CityMap {
    engine::PictureRef picture;
    engine::Vec3 origin;  // world x, z of the picture's bottom-left corner
    float size = 0;       // metres its side covers
};

namespace city_map {
constexpr engine::Color kCountry = engine::Color::Rgb(32, 48, 38);
constexpr engine::Color kBlock = engine::Color::Rgb(70, 76, 92);
constexpr engine::Color kPavement = engine::Color::Rgb(98, 104, 118);
constexpr engine::Color kRoad = engine::Color::Rgb(168, 174, 186);
constexpr float kPixelsPerMetre = 2;
constexpr int kMaxSide = 1024;
constexpr float kMargin = 40;  // metres of country round the town
}  // namespace city_map

// laneWidth: metres of one lane; a road of two lanes is twice as wide.
CityMap DrawCityMap(const platform::RoadNetwork& roads, float laneWidth, float pavement = 3);

}  // namespace fuelrun
