// The docks' blocks: long low warehouses with roller doors, container yards whose
// stacks leave lanes between them, and open car parks with their bays painted on.
#include <algorithm>

#include "scenes/play/district_blocks.h"

namespace fuelrun::district_blocks {
namespace {
using engine::Color;
using engine::Vec3;
using Face = engine::MeshBuilder::Face;

const Color kContainers[] = {Color::Rgb(190, 60, 40), Color::Rgb(40, 90, 160), Color::Rgb(60, 140, 80),
                             Color::Rgb(220, 160, 40), Color::Rgb(120, 120, 126), Color::Rgb(160, 70, 120)};

void Warehouse(BlockBuild& b, Vec3 at, Vec3 size) {
    Vec3 lo{at.x - size.x * 0.5f, city_look::kPavementTop, at.z - size.z * 0.5f};
    Vec3 hi{at.x + size.x * 0.5f, size.y, at.z + size.z * 0.5f};
    if (!IsClear(b.clearings, lo, hi)) return;
    b.buildings.push_back(Solid(b.engine, b.parent, "Warehouse", at + Vec3{0, size.y * 0.5f, 0}, size, b.layer));
    Color wall = b.rnd.Next01() < 0.5f ? Color::Rgb(150, 160, 168) : Color::Rgb(178, 150, 120);
    // Corrugated sides (the roller door's ribs, a door every 8 m) and a grey roof.
    const Face sides{wall, engine::SurfacePattern::Shutter, 0}, roof{Color::Rgb(110, 112, 116), engine::SurfacePattern::Roof, 0};
    b.solid.Box(lo, hi, sides, roof, 8, size.y);
    b.distantSolid.Box(lo, hi, sides, roof, 8, size.y);
    b.solid.Box({lo.x - 0.3f, hi.y, lo.z - 0.3f}, {hi.x + 0.3f, hi.y + 0.6f, hi.z + 0.3f},
                Face::Plain(Color::Rgb(90, 94, 100)), Face::Plain(Color::Rgb(96, 98, 102)));
}

void ContainerYard(BlockBuild& b, float innerX, float innerZ) {
    // Rows of stacks along z with a lane between each pair of rows.
    const float len = 12.2f, wid = 2.5f, tall = 2.6f, lane = 7;
    for (float x = -innerX * 0.5f + 3; x + wid * 2 < innerX * 0.5f; x += wid * 2 + lane)
        for (float z = -innerZ * 0.5f + 2; z + len < innerZ * 0.5f; z += len + 1.5f) {
            Vec3 lo = b.centre + Vec3{x, city_look::kPavementTop, z};
            Vec3 hi = lo + Vec3{wid * 2, 0, len};
            if (!IsClear(b.clearings, lo, hi)) continue;
            int levels = 1 + b.rnd.Below(3);
            for (int side = 0; side < 2; ++side)
                for (int l = 0; l < levels; ++l) {
                    Vec3 a = lo + Vec3{side * wid, l * tall, 0};
                    Color c = kContainers[b.rnd.Below(6)];
                    b.solid.Box(a + Vec3{0.05f, 0, 0}, a + Vec3{wid - 0.05f, tall - 0.05f, len},
                                {c, engine::SurfacePattern::Shutter, 0}, Face::Plain(c), 0.6f, tall);
                }
            Vec3 size{wid * 2, levels * tall, len};
            // Far off a stack is one box in its lowest container's colour.
            b.distantSolid.Box(lo, lo + Vec3{wid * 2, levels * tall, len}, Face::Plain(kContainers[levels % 6]),
                               Face::Plain(kContainers[levels % 6]));
            Solid(b.engine, b.parent, "Containers", (lo + hi) * 0.5f + Vec3{0, size.y * 0.5f, 0}, size, b.layer);
        }
}

void CarPark(BlockBuild& b, float innerX, float innerZ) {
    const float y = city_look::kPavementTop + 0.01f;
    Vec3 lo = b.centre - Vec3{innerX * 0.5f, 0, innerZ * 0.5f};
    city_look::Flat(b.ground, lo.x, lo.z, lo.x + innerX, lo.z + innerZ, y, Face::Plain(Color::Rgb(70, 72, 78)),
                    [](float x, float z) { return std::pair{x, z}; });
    // Bay lines along both long sides, the aisle between them open.
    const Face paint = Face::Plain(Color::Rgb(226, 226, 220));
    for (float z = lo.z + 1; z < lo.z + innerZ - 1; z += 2.6f)
        for (float x0 : {lo.x + 0.5f, lo.x + innerX - 5.5f})
            city_look::Flat(b.ground, x0, z, x0 + 5, z + 0.12f, y + 0.005f, paint,
                            [](float x, float zz) { return std::pair{x, zz}; });
}
}  // namespace

void BuildWaterfrontBlock(BlockBuild& b) {
    const float innerX = b.size.x - 2 * b.pavement, innerZ = b.size.z - 2 * b.pavement;
    float roll = b.rnd.Next01();
    if (roll < 0.28f) return CarPark(b, innerX, innerZ);
    if (roll < 0.55f) return ContainerYard(b, innerX, innerZ);
    // One long shed, or two side by side with a service lane between.
    if (b.rnd.Next01() < 0.5f) {
        Warehouse(b, b.centre, {innerX - 2, b.rnd.Range(9, 15), innerZ - 6});
    } else {
        float w = (innerX - 8) * 0.5f;
        for (float s : {-1.0f, 1.0f})
            Warehouse(b, b.centre + Vec3{s * (w + 8) * 0.5f, 0, 0}, {w, b.rnd.Range(8, 13), innerZ - 4});
    }
}

}  // namespace fuelrun::district_blocks
