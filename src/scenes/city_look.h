#pragma once
#include <array>
// What the city looks like, as merged meshes: roads with their lane lines and zebra
// crossings, raised pavements with kerbs, buildings with windows, shop fronts, roofs
// and rooftop clutter, and the street furniture (lamps, trees, traffic lights,
// benches, billboards with the game's own posters). Everything is drawn from one
// seeded generator, so a seed always gives the same streets.
#include <cstdint>

#include "engine/render/mesh_data.h"
#include "platform/traffic/road_network.h"

namespace fuelrun::city_look {

// A small seeded generator of our own, so a seed gives the same city everywhere.
struct CityRandom {
    uint32_t state;
    explicit CityRandom(uint32_t seed) : state(seed ? seed : 1) {}
    float Next01() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
    }
    float Range(float a, float b) { return a + (b - a) * Next01(); }
    int Below(int n) { return static_cast<int>(Next01() * static_cast<float>(n)) % n; }
};

constexpr float kRoadTop = 0.02f;
constexpr float kPavementTop = 0.15f;

// A flat rectangle facing up at height y, its pattern coordinates given per corner
// function (world x, z) -> (u, v).
template <typename Uv>
void Flat(engine::MeshBuilder& b, float x0, float z0, float x1, float z1, float y, const engine::MeshBuilder::Face& f,
          Uv uv) {
    auto [u0, v0] = uv(x0, z1);
    auto [u1, v1] = uv(x1, z1);
    auto [u2, v2] = uv(x1, z0);
    auto [u3, v3] = uv(x0, z0);
    b.Quad({x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {x0, y, z0}, f, {u0, v0, u1, v1, u2, v2, u3, v3});
}

// The road between two junctions, from `a` to `b` along x (alongX) or z, with zebra
// crossings at both ends.
void RoadStretch(engine::MeshBuilder& b, engine::Vec3 a, engine::Vec3 c, float width, bool alongX);
// A junction's square of plain asphalt.
void Junction(engine::MeshBuilder& b, engine::Vec3 centre, float width);
// A block's raised pavement with its kerb.
void Pavement(engine::MeshBuilder& b, engine::Vec3 centre, float size);
void Pavement(engine::MeshBuilder& b, engine::Vec3 centre, float sizeX, float sizeZ);

struct Lot {
    engine::Vec3 lo, hi;  // the footprint on the ground (y of lo is the foot, hi.y the height)
};
// One building on a lot: facade, roof, maybe a set-back upper part, rooftop units.
// With `distant`, its far build goes there too: the same walls and windows as one box,
// without the parapet, the set-back or anything on the roof.
void Building(engine::MeshBuilder& b, const Lot& lot, CityRandom& rnd, engine::MeshBuilder* distant = nullptr);
// The furniture along a block's four pavements and at its corners, each pavement's
// (with the corner at its start) into a mesh of its own, so that views leave out the
// pavements they do not face.
// Each pavement's furniture comes twice: as built, and in a cheaper build for when it is
// far away (fewer sides, no legs or second crown; what is lit stays lit).
struct FurnitureMeshes {
    std::array<engine::MeshBuilder, 4> sides, distantSides;
};
void StreetFurniture(FurnitureMeshes& out, engine::Vec3 blockCentre, float blockSize, float pavement, CityRandom& rnd);
// The same for a block of any shape; the sides set in bareSides (bit n: side n, in the
// order +z, -z, +x, -x) get none, where a forecourt opens onto the road.
void StreetFurniture(FurnitureMeshes& out, engine::Vec3 blockCentre, float sizeX, float sizeZ, float pavement,
                     CityRandom& rnd, unsigned bareSides);
// A tree in a garden or a park, into its near and far builds.
void GardenTree(engine::MeshBuilder& near, engine::MeshBuilder& far, engine::Vec3 foot, CityRandom& rnd);
// A billboard on two legs facing `yaw` degrees (0 faces +z), showing poster `variant`.
void Billboard(engine::MeshBuilder& b, engine::Vec3 foot, float yaw, float width, float height, float lift,
               int variant);

}  // namespace fuelrun::city_look
