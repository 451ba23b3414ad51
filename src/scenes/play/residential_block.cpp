// The residential blocks: gabled houses round the block, each behind a front garden,
// trees in the back gardens; one block in seven is a park a car can cross.
#include <algorithm>
#include <cmath>

#include "scenes/play/district_blocks.h"

namespace fuelrun::district_blocks {
namespace {
using engine::Color;
using engine::Vec3;
using Face = engine::MeshBuilder::Face;

const Color kWalls[] = {Color::Rgb(236, 226, 206), Color::Rgb(214, 190, 160), Color::Rgb(200, 206, 214),
                        Color::Rgb(226, 200, 184), Color::Rgb(190, 204, 180)};
const Color kTiles[] = {Color::Rgb(150, 72, 56), Color::Rgb(96, 90, 88), Color::Rgb(120, 84, 64)};

// A house on lo..hi with its ridge along x (alongX) or z.
void House(BlockBuild& b, Vec3 lo, Vec3 hi, bool alongX) {
    if (!IsClear(b.clearings, lo, hi)) return;
    Vec3 size = hi - lo;
    // Solid from the ground to the ridge: no gap under the walls for a car to drive into.
    Vec3 solid{size.x, size.y + 2.5f, size.z};
    Vec3 centre{(lo.x + hi.x) * 0.5f, lo.y + solid.y * 0.5f, (lo.z + hi.z) * 0.5f};
    b.buildings.push_back(Solid(b.engine, b.parent, "House", centre, solid, b.layer));
    Color wall = kWalls[b.rnd.Below(5)];
    b.solid.Box({lo.x, city_look::kPavementTop, lo.z}, {hi.x, hi.y, hi.z}, {wall, engine::SurfacePattern::Facade, 5},
                Face::Plain(wall), 3.2f, 3.0f);
    // Far off: the walls under a flat roof of tiles, half the triangles.
    b.distantSolid.Box({lo.x, city_look::kPavementTop, lo.z}, {hi.x, hi.y + 1.2f, hi.z},
                       {wall, engine::SurfacePattern::Facade, 5}, Face::Plain(kTiles[0]), 3.2f, 3.0f);
    // The gabled roof: two slopes and two gable ends (each a quad with its last corner
    // twice, so its face still has a normal).
    Face tiles{kTiles[b.rnd.Below(3)], engine::SurfacePattern::Roof, 0};
    Face gable = Face::Plain(wall);
    const float top = hi.y, ridge = top + 2.5f, eave = 0.4f;
    if (alongX) {
        float mz = (lo.z + hi.z) * 0.5f;
        b.solid.Quad({lo.x - eave, top, lo.z - eave}, {lo.x - eave, ridge, mz}, {hi.x + eave, ridge, mz},
               {hi.x + eave, top, lo.z - eave}, tiles);
        b.solid.Quad({hi.x + eave, top, hi.z + eave}, {hi.x + eave, ridge, mz}, {lo.x - eave, ridge, mz},
               {lo.x - eave, top, hi.z + eave}, tiles);
        b.solid.Quad({lo.x, top, hi.z}, {lo.x, ridge, mz}, {lo.x, top, lo.z}, {lo.x, top, lo.z}, gable);
        b.solid.Quad({hi.x, top, lo.z}, {hi.x, ridge, mz}, {hi.x, top, hi.z}, {hi.x, top, hi.z}, gable);
    } else {
        float mx = (lo.x + hi.x) * 0.5f;
        b.solid.Quad({hi.x + eave, top, lo.z - eave}, {mx, ridge, lo.z - eave}, {mx, ridge, hi.z + eave},
               {hi.x + eave, top, hi.z + eave}, tiles);
        b.solid.Quad({lo.x - eave, top, hi.z + eave}, {mx, ridge, hi.z + eave}, {mx, ridge, lo.z - eave},
               {lo.x - eave, top, lo.z - eave}, tiles);
        b.solid.Quad({lo.x, top, lo.z}, {mx, ridge, lo.z}, {hi.x, top, lo.z}, {hi.x, top, lo.z}, gable);
        b.solid.Quad({hi.x, top, hi.z}, {mx, ridge, hi.z}, {lo.x, top, hi.z}, {lo.x, top, hi.z}, gable);
    }
}

void Lawn(BlockBuild& b, Vec3 lo, Vec3 hi) {
    city_look::Flat(b.ground, lo.x, lo.z, hi.x, hi.z, city_look::kPavementTop + 0.01f,
                    {Color::Rgb(96, 150, 74), engine::SurfacePattern::Grass, 0},
                    [](float x, float z) { return std::pair{x, z}; });
}

void Park(BlockBuild& b, float innerX, float innerZ) {
    Vec3 lo = b.centre - Vec3{innerX * 0.5f, 0, innerZ * 0.5f}, hi = b.centre + Vec3{innerX * 0.5f, 0, innerZ * 0.5f};
    Lawn(b, lo, hi);
    // Trees in loose clumps, keeping a clear way across the middle both ways.
    for (int i = 0; i < 14; ++i) {
        float x = b.rnd.Range(lo.x + 2, hi.x - 2), z = b.rnd.Range(lo.z + 2, hi.z - 2);
        if (std::abs(x - b.centre.x) < 6 || std::abs(z - b.centre.z) < 6) continue;
        city_look::GardenTree(b.detail, b.distantDetail, {x, city_look::kPavementTop, z}, b.rnd);
    }
}
}  // namespace

void BuildResidentialBlock(BlockBuild& b) {
    const float innerX = b.size.x - 2 * b.pavement, innerZ = b.size.z - 2 * b.pavement;
    if (b.rnd.Next01() < 0.14f) return Park(b, innerX, innerZ);
    Vec3 lo = b.centre - Vec3{innerX * 0.5f, 0, innerZ * 0.5f}, hi = b.centre + Vec3{innerX * 0.5f, 0, innerZ * 0.5f};
    Lawn(b, lo, hi);
    const float front = 4, depth = 9, width = 10, step = 14;
    // Houses along the two sides facing z, then along the two facing x between them.
    for (float side : {-1.0f, 1.0f}) {
        float zFace = side < 0 ? lo.z + front : hi.z - front - depth;
        for (float x = lo.x + 2; x + width <= hi.x - 2; x += step) {
            Vec3 a{x, 0, zFace}, c{x + width, b.rnd.Range(5.5f, 7.5f), zFace + depth};
            House(b, a, c, true);
            if (b.rnd.Next01() < 0.6f)
                city_look::GardenTree(b.detail, b.distantDetail,
                                      {x + width * 0.5f, city_look::kPavementTop, zFace + (side < 0 ? depth + 4 : -4)}, b.rnd);
        }
        float xFace = side < 0 ? lo.x + front : hi.x - front - depth;
        for (float z = lo.z + front + depth + 4; z + width <= hi.z - front - depth - 4; z += step) {
            House(b, {xFace, 0, z}, {xFace + depth, b.rnd.Range(5.5f, 7.5f), z + width}, false);
        }
    }
}

}  // namespace fuelrun::district_blocks
