/*
 * Paints the road network into a square picture, back to front: country, blocks, pavements, roads.
 * DrawCityMap measures the lanes' extent, picks a scale and origin, then strokes each lane segment
 * through a Canvas that turns world metres into pixels. Later layers overwrite earlier ones, so
 * their order matters.
 */
#include "drive/minimap_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/traffic/road_network.h"

namespace fuelrun {
namespace {
using engine::Vec3;

struct Canvas {
    engine::Picture& picture;
    Vec3 origin;
    float pixelsPerMetre;
    float X(float worldX) const { return (worldX - origin.x) * pixelsPerMetre; }
    // Picture rows run downwards while world z runs up the map, so the origin's z lands on the
    // bottom edge.
    float Y(float worldZ) const { return static_cast<float>(picture.height) - (worldZ - origin.z) * pixelsPerMetre; }
};

// Every pixel whose centre lies within radius metres of the segment a-b.
void Stroke(Canvas& c, Vec3 a, Vec3 b, float radius, engine::Color colour) {
    float ax = c.X(a.x), ay = c.Y(a.z), bx = c.X(b.x), by = c.Y(b.z), r = radius * c.pixelsPerMetre;
    int x0 = static_cast<int>(std::floor(std::min(ax, bx) - r)), x1 = static_cast<int>(std::ceil(std::max(ax, bx) + r));
    int y0 = static_cast<int>(std::floor(std::min(ay, by) - r)), y1 = static_cast<int>(std::ceil(std::max(ay, by) + r));
    float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    // Clipping to the picture keeps Set within its bounds.
    for (int y = std::max(y0, 0); y <= std::min(y1, c.picture.height - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, c.picture.width - 1); ++x) {
            float px = static_cast<float>(x) + 0.5f - ax, py = static_cast<float>(y) + 0.5f - ay;
            // The nearest point's share along the segment, held to its ends, which makes round
            // caps; a segment of no length becomes a disc.
            float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            float ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= r * r) c.picture.Set(x, y, colour);
        }
}

void StrokeLanes(Canvas& c, const platform::RoadNetwork& roads, float radius, engine::Color colour) {
    // Starting at 1 means a lane with fewer than two points draws nothing.
    for (const platform::Lane& lane : roads.lanes())
        for (size_t i = 1; i < lane.points.size(); ++i) Stroke(c, lane.points[i - 1], lane.points[i], radius, colour);
}
}  // namespace

CityMap DrawCityMap(const platform::RoadNetwork& roads, float laneWidth, float pavement) {
    using namespace city_map;
    float inf = std::numeric_limits<float>::infinity();
    float minX = inf, minZ = inf, maxX = -inf, maxZ = -inf;
    for (const platform::Lane& lane : roads.lanes())
        for (const Vec3& p : lane.points) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        }
    if (minX > maxX) minX = maxX = minZ = maxZ = 0;  // no roads: a patch of country

    CityMap map;
    float side = std::max(maxX - minX, maxZ - minZ) + 2 * kMargin;
    // A 400 m extent gives a side of 480 m and keeps 2 pixels per metre, 960 pixels; a 944 m
    // extent gives 1024 m and drops to 1.
    float ppm = std::min(kPixelsPerMetre, static_cast<float>(kMaxSide) / side);
    int pixels = std::max(1, static_cast<int>(std::ceil(side * ppm)));
    // Measured back from whole pixels so that size and scale agree: 80.3 m needs 161 pixels, which
    // cover 80.5 m.
    map.size = static_cast<float>(pixels) / ppm;
    map.origin = {(minX + maxX - map.size) * 0.5f, 0, (minZ + maxZ - map.size) * 0.5f};
    auto picture = std::make_shared<engine::Picture>(pixels, pixels, kCountry);
    Canvas c{*picture, map.origin, ppm};

    // The town: blocks up to the outer roads' far kerbs, then pavements and roads.
    float kerb = laneWidth * 1.5f;
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            float wx = map.origin.x + (static_cast<float>(x) + 0.5f) / ppm;
            // The inverse of Canvas::Y at the pixel's centre.
            float wz = map.origin.z + (static_cast<float>(pixels - y) - 0.5f) / ppm;
            if (wx >= minX - kerb && wx <= maxX + kerb && wz >= minZ - kerb && wz <= maxZ + kerb)
                picture->Set(x, y, kBlock);
        }
    // All pavements go down before any road, or one lane's pavement would cover another's road at
    // a crossing.
    StrokeLanes(c, roads, laneWidth * 0.5f + pavement, kPavement);
    StrokeLanes(c, roads, laneWidth * 0.5f, kRoad);
    map.picture = std::move(picture);
    return map;
}

}  // namespace fuelrun
