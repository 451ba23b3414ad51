#include "scenes/play/city_edge.h"

#include <algorithm>
#include <cmath>

#include "scenes/city_look.h"
#include "scenes/play/district_blocks.h"
#include "scenes/play/skyline_landmarks.h"

namespace fuelrun::city_edge {
namespace {
using engine::Color;
using engine::MeshBuilder;
using engine::Vec3;
using Face = MeshBuilder::Face;
using district_blocks::Drawn;
using district_blocks::Solid;

constexpr float kSeaLevel = -1.2f;
constexpr float kReach = 900;  // metres of land and sea drawn beyond the barrier

struct Land {
    Vec3 lo, hi;  // the drivable rectangle
    // Metres outside the rectangle (0 within it).
    float Outside(float x, float z) const {
        float dx = std::max({lo.x - x, x - hi.x, 0.0f}), dz = std::max({lo.z - z, z - hi.z, 0.0f});
        return std::sqrt(dx * dx + dz * dz);
    }
    // How far a point lies out in the bay: 0 on land, 1 on open water.
    // The quay's face drops straight into it just past the barrier.
    float Sea(float z) const { return std::clamp((lo.z - 0.5f - z) / 6, 0.0f, 1.0f); }
    float Height(float x, float z) const {
        float d = Outside(x, z);
        // A level verge beside the barrier, then slopes rising to rolling hills.
        float rise = d < 10 ? 0 : 55 * (1 - std::exp(-(d - 10) / 140));
        float roll = 1 + 0.35f * std::sin(x * 0.011f + 1.3f) * std::sin(z * 0.013f) + 0.2f * std::sin(x * 0.031f + z * 0.023f);
        float land = rise * roll;
        float s = Sea(z);
        return land * (1 - s) + (kSeaLevel - 5) * s;
    }
};

// Coordinates from a to b, close together near the city and ever wider apart.
std::vector<float> Steps(float cityLo, float cityHi) {
    std::vector<float> out;
    for (float d = kReach; d > 3; d *= 0.72f) out.push_back(cityLo - d);
    // Along the city the slopes are gentle: a coarse row of cells is enough.
    for (float v = cityLo; v < cityHi; v += 40) out.push_back(v);
    out.push_back(cityHi);
    for (float d = 4; d < kReach * 1.01f; d /= 0.72f) out.push_back(cityHi + d);
    return out;
}

Color GroundColour(float y, float d) {
    if (y < kSeaLevel + 0.3f) return Color::Rgb(170, 160, 130);  // sand under the water
    // Greener near, bluer in the distance (the haze does the rest).
    float far = std::clamp(d / 600, 0.0f, 1.0f);
    return Color::Rgb(int(88 - 30 * far), int(132 - 20 * far), int(70 + 10 * far));
}

void Hills(MeshBuilder& b, const Land& land) {
    std::vector<float> xs = Steps(land.lo.x, land.hi.x), zs = Steps(land.lo.z, land.hi.z);
    for (size_t k = 0; k + 1 < zs.size(); ++k)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            float x0 = xs[i], x1 = xs[i + 1], z0 = zs[k], z1 = zs[k + 1];
            if (x0 >= land.lo.x - 0.5f && x1 <= land.hi.x + 0.5f && z0 >= land.lo.z - 0.5f && z1 <= land.hi.z + 0.5f)
                continue;  // the city itself
            Vec3 a{x0, land.Height(x0, z1), z1}, c{x1, land.Height(x1, z1), z1};
            Vec3 d{x1, land.Height(x1, z0), z0}, e{x0, land.Height(x0, z0), z0};
            float mid = land.Outside((x0 + x1) * 0.5f, (z0 + z1) * 0.5f);
            Face f{GroundColour((a.y + d.y) * 0.5f, mid), engine::SurfacePattern::Grass, 0};
            b.Quad(a, c, d, e, f, {x0, z1, x1, z1, x1, z0, x0, z0});
        }
}

// Woods on the near slopes and a far town of towers on the hills to the north and east.
void HillTops(MeshBuilder& trees, MeshBuilder& town, const Land& land, city_look::CityRandom& rnd) {
    // A few hundred low cones: the woods are seen from afar, where a crown is a few pixels.
    for (int i = 0; i < 260; ++i) {
        float x = rnd.Range(land.lo.x - 500, land.hi.x + 500), z = rnd.Range(land.lo.z - 100, land.hi.z + 500);
        float d = land.Outside(x, z);
        if (d < 25 || d > 450 || land.Sea(z) > 0) continue;
        float y = land.Height(x, z);
        float h = rnd.Range(7, 12);
        trees.Cone({x, y - 0.5f, z}, h * 0.45f, h, 4, Face::Plain(Color::Rgb(52 + rnd.Below(20), 100 + rnd.Below(30), 58)));
    }
    for (int i = 0; i < 90; ++i) {
        float x = rnd.Range(land.lo.x - 200, land.hi.x + 600), z = rnd.Range(land.lo.z, land.hi.z + 600);
        float d = land.Outside(x, z);
        if (d < 180 || d > 560 || land.Sea(z) > 0 || x < land.lo.x + 200) continue;
        float y = land.Height(x, z) - 1;
        float w = rnd.Range(14, 30), h = rnd.Range(25, 90);
        Color c = Color::Rgb(160 + rnd.Below(40), 168 + rnd.Below(40), 184 + rnd.Below(30));
        town.Box({x - w * 0.5f, y, z - w * 0.5f}, {x + w * 0.5f, y + h, z + w * 0.5f},
                 {c, engine::SurfacePattern::Facade, rnd.Below(6)}, Face::Plain(Color::Rgb(110, 112, 118)), 3.2f, 3.4f);
    }
}

void Sea(MeshBuilder& b, const Land& land) {
    const float z1 = land.lo.z - 8;
    city_look::Flat(b, land.lo.x - kReach * 1.5f, land.lo.z - kReach * 1.5f, land.hi.x + kReach * 1.5f, z1, kSeaLevel,
                    Face::Plain(Color::Rgb(44, 96, 140)), [](float x, float z) { return std::pair{x, z}; });
}

// The crash barrier along the ring road's outer kerb: posts and a double rail, and the
// quay's concrete edge by the water.
void Barrier(engine::Engine& e, engine::GameObject* root, MeshBuilder& b, const Land& land, int layer) {
    const Color steel = Color::Rgb(176, 180, 186), post = Color::Rgb(110, 114, 120);
    const float out = 0.6f;
    Vec3 lo = land.lo - Vec3{out, 0, out}, hi = land.hi + Vec3{out, 0, out};
    auto run = [&](Vec3 a, Vec3 c) {
        Vec3 dir = (c - a).Normalized();
        float len = Distance(a, c);
        for (float s = 0; s <= len; s += 4) {
            Vec3 p = a + dir * s;
            b.Box(p - Vec3{0.08f, 0, 0.08f}, p + Vec3{0.08f, 0.9f, 0.08f}, Face::Plain(post), Face::Plain(post));
        }
        Vec3 across{dir.z * 0.06f, 0, dir.x * 0.06f};
        Vec3 l0 = Vec3{std::min(a.x, c.x), 0, std::min(a.z, c.z)} - Vec3{std::abs(across.x), 0, std::abs(across.z)};
        Vec3 l1 = Vec3{std::max(a.x, c.x), 0, std::max(a.z, c.z)} + Vec3{std::abs(across.x), 0, std::abs(across.z)};
        for (float y : {0.45f, 0.75f})
            b.Box(l0 + Vec3{0, y, 0}, l1 + Vec3{0, y + 0.22f, 0}, Face::Plain(steel), Face::Plain(steel));
        Solid(e, root, "Barrier", (a + c) * 0.5f + Vec3{0, 1.0f, 0},
              {std::abs(c.x - a.x) + 0.5f, 2.0f, std::abs(c.z - a.z) + 0.5f}, layer);
    };
    run({lo.x, 0, lo.z}, {hi.x, 0, lo.z});
    run({lo.x, 0, hi.z}, {hi.x, 0, hi.z});
    run({lo.x, 0, lo.z}, {lo.x, 0, hi.z});
    run({hi.x, 0, lo.z}, {hi.x, 0, hi.z});
    // The quay: a paved strip past the barrier down to a concrete face at the water.
    const Face concrete = Face::Plain(Color::Rgb(172, 168, 160));
    b.Box({land.lo.x - 60, kSeaLevel - 4, land.lo.z - 8}, {land.hi.x + 60, 0.02f, lo.z}, concrete,
          {Color::Rgb(150, 146, 138), engine::SurfacePattern::Paving, 0});
}

// Gantry cranes along the quay, booms out over the water.
void Cranes(MeshBuilder& b, const Land& land, float fromX, float toX) {
    const Color yellow = Color::Rgb(236, 180, 30), dark = Color::Rgb(60, 60, 64);
    for (float x = fromX + 40; x < toX - 20; x += 130) {
        Vec3 base{x, 0, land.lo.z - 5};
        for (float dx : {-7.0f, 7.0f})
            for (float dz : {-3.0f, 3.0f})
                b.Box(base + Vec3{dx - 0.6f, 0, dz - 0.6f}, base + Vec3{dx + 0.6f, 34, dz + 0.6f}, Face::Plain(yellow),
                      Face::Plain(yellow));
        b.Box(base + Vec3{-8, 34, -4}, base + Vec3{8, 37, 4}, Face::Plain(yellow), Face::Plain(yellow));
        b.Box(base + Vec3{-1.2f, 37, -45}, base + Vec3{1.2f, 39, 20}, Face::Plain(yellow), Face::Plain(yellow));
        b.Box(base + Vec3{-3, 37, 8}, base + Vec3{3, 42, 14}, Face::Plain(dark), Face::Plain(dark));
        b.Box(base + Vec3{-0.05f, 18, -30}, base + Vec3{0.05f, 37, -29.9f}, Face::Plain(dark), Face::Plain(dark));
        b.Box(base + Vec3{-1.4f, 16, -31.4f}, base + Vec3{1.4f, 18, -28.6f}, Face::Plain(dark), Face::Plain(dark));
    }
}
}  // namespace

void BuildEdge(engine::Engine& e, engine::GameObject* root, const CityPlan& plan, const engine::MaterialRef& surface,
               int layer) {
    Land land{plan.Lo(), plan.Hi()};
    city_look::CityRandom rnd(97);
    MeshBuilder hills, trees, town, sea, barrier, cranes;
    Hills(hills, land);
    HillTops(trees, town, land, rnd);
    Sea(sea, land);
    Barrier(e, root, barrier, land, layer);
    float docksTo = plan.grid.origin.x + plan.grid.LineX(plan.grid.JunctionsX() - 1);
    Cranes(cranes, land, plan.grid.origin.x + plan.grid.LineX(5), docksTo);
    // Far and wide, and mostly seen from afar: no shadows of their own.
    Drawn(e, root, "Hills", hills, surface, layer, false, false);
    Drawn(e, root, "HillWoods", trees, surface, layer, false, false);
    Drawn(e, root, "FarTown", town, surface, layer, false, false);
    Drawn(e, root, "Sea", sea, surface, layer, false, false);
    Drawn(e, root, "CrashBarrier", barrier, surface, layer, true, false);
    Drawn(e, root, "Cranes", cranes, surface, layer, true, false);
    skyline_landmarks::Bridge(e, root, {land.lo.x - 40, 0, land.lo.z - 140}, {land.hi.x + 200, 0, land.lo.z - 420},
                              surface);
}

}  // namespace fuelrun::city_edge
