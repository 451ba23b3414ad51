// The centre's blocks: towers, taller towards the middle of town, on four lots or on
// two with an alley between them wide enough to take a car through; one block in
// eight is a plaza with a fountain.
#include <algorithm>
#include <cmath>

#include "scenes/play/district_blocks.h"

namespace fuelrun::district_blocks {
namespace {
using engine::Vec3;
using Face = engine::MeshBuilder::Face;

constexpr float kAlley = 8;  // a car and a police car side by side, just

void Tower(BlockBuild& b, Vec3 at, Vec3 size) {
    Vec3 lo{at.x - size.x * 0.5f, 0, at.z - size.z * 0.5f}, hi{at.x + size.x * 0.5f, size.y, at.z + size.z * 0.5f};
    if (!IsClear(b.clearings, lo, hi)) return;
    b.buildings.push_back(Solid(b.engine, b.parent, "Building", at + Vec3{0, size.y * 0.5f, 0}, size, b.layer));
    city_look::Building(b.solid, {lo, hi}, b.rnd, &b.distantSolid);
}

void Fountain(BlockBuild& b) {
    const Vec3 c = b.centre + Vec3{0, city_look::kPavementTop, 0};
    b.solid.Column(c, 4.0f, 0.6f, 16, Face::Plain(engine::Color::Rgb(176, 172, 164)));
    b.distantSolid.Column(c, 4.0f, 0.6f, 6, Face::Plain(engine::Color::Rgb(176, 172, 164)));
    b.solid.Column(c + Vec3{0, 0.6f, 0}, 3.6f, 0.02f, 16, Face::Lit(engine::Color::Rgb(70, 140, 200), 1.1f));
    b.solid.Column(c, 0.6f, 3.2f, 8, Face::Plain(engine::Color::Rgb(190, 186, 176)));
    Solid(b.engine, b.parent, "Fountain", c + Vec3{0, 0.5f, 0}, {6, 1, 6}, b.layer);
}
}  // namespace

void BuildCentreBlock(BlockBuild& b) {
    const float inner = std::min(b.size.x, b.size.z) - 2 * b.pavement;
    // Taller towards the middle of town: up to 110 m there, 40 m at the centre's edge.
    float nearMiddle = std::clamp(1 - Distance(b.centre, b.downtown) / 260, 0.0f, 1.0f);
    auto height = [&] { return b.rnd.Range(18, 40 + 70 * nearMiddle); };
    float roll = b.rnd.Next01();
    if (roll < 0.12f) {
        Fountain(b);
        return;
    }
    if (roll < 0.5f) {
        // Two towers with an alley through the block between them.
        bool alongX = b.rnd.Next01() < 0.5f;
        float lot = (inner - kAlley) * 0.5f;
        for (float side : {-1.0f, 1.0f}) {
            float off = side * (kAlley + lot) * 0.5f;
            Vec3 at = b.centre + (alongX ? Vec3{0, 0, off} : Vec3{off, 0, 0});
            Tower(b, at, alongX ? Vec3{inner, height(), lot} : Vec3{lot, height(), inner});
        }
        return;
    }
    for (int l = 0; l < 4; ++l) {
        float lot = inner * 0.5f - 1;
        Vec3 off{((l % 2) - 0.5f) * inner * 0.5f, 0, ((l / 2) - 0.5f) * inner * 0.5f};
        Tower(b, b.centre + off, {lot, height(), lot});
    }
}

}  // namespace fuelrun::district_blocks
