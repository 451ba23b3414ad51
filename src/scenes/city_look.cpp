#include "scenes/city_look.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fuelrun::city_look {
namespace {
using engine::Color;
using engine::MeshBuilder;
using engine::SurfacePattern;
using engine::Vec3;
using Face = MeshBuilder::Face;
// Pointers to Face's factory functions, called like plain functions below. The auto can be deduced
// only while neither name is overloaded.
constexpr auto Plain = &Face::Plain;
constexpr auto Bright = &Face::Lit;

const Color kAsphalt = Color::Rgb(78, 80, 86);
const Color kJunction = Color::Rgb(74, 76, 82);
const Color kKerb = Color::Rgb(190, 188, 180);
const Color kPaving = Color::Rgb(168, 162, 152);
const Color kMetal = Color::Rgb(70, 76, 84);
// Building picks from these with a literal Below(8), and from kRoofs with Below(3), as Tree does
// from kLeaves. Change the literal with the table, or new colours go unused and removed ones are
// read past the end.
const Color kFacades[] = {Color::Rgb(214, 196, 170), Color::Rgb(170, 182, 196), Color::Rgb(226, 214, 198),
                          Color::Rgb(150, 160, 150), Color::Rgb(196, 150, 124), Color::Rgb(232, 226, 212),
                          Color::Rgb(176, 126, 110), Color::Rgb(150, 170, 190)};
const Color kRoofs[] = {Color::Rgb(92, 94, 98), Color::Rgb(120, 110, 100), Color::Rgb(80, 86, 92)};
const Color kLeaves[] = {Color::Rgb(74, 140, 64), Color::Rgb(96, 156, 70), Color::Rgb(60, 122, 74)};

constexpr float kBay = 3.2f;     // metres of wall per window
constexpr float kStorey = 3.4f;  // metres per floor


// A flat panel facing `facing` (horizontal), its pattern coordinates 0..1 across and up.
void Panel(MeshBuilder& b, Vec3 centre, Vec3 facing, float halfWidth, float halfHeight, const Face& face) {
    // Up crossed with a horizontal facing gives the panel's level axis: facing +z gives +x. A
    // vertical facing would leave no axis to normalise.
    Vec3 right = engine::Cross(Vec3::Up(), facing).Normalized() * halfWidth;
    Vec3 up{0, halfHeight, 0};
    b.Quad(centre - right - up, centre + right - up, centre + right + up, centre - right + up, face,
           {0, 0, 1, 0, 1, 1, 0, 1});
}

// Furniture is built into two meshes at once: as seen near, and its far build.
struct Builders {
    MeshBuilder& near;
    MeshBuilder& far;
    // The callback runs twice, so it must not draw random numbers, or the two builds would differ.
    void Both(const auto& build) {
        build(near);
        build(far);
    }
};

void Lamp(Builders out, Vec3 foot, Vec3 towardsRoad) {
    out.near.Column(foot, 0.09f, 6.2f, 6, Plain(kMetal));
    out.far.Column(foot, 0.09f, 6.2f, 4, Plain(kMetal));
    Vec3 armEnd = foot + towardsRoad * 1.4f + Vec3{0, 6.1f, 0};
    // The arm's middle is 0.7 m out from the mast and its half length 0.75 m, so it spans -0.05 to
    // 1.45 m and runs into both the mast and the lamp head.
    Vec3 mid = (foot + Vec3{0, 6.1f, 0} + armEnd) * 0.5f;
    bool alongX = std::abs(towardsRoad.x) > 0.5f;
    // The arm is a pixel wide far off: only the lit head stays.
    out.near.Box(mid - Vec3{alongX ? 0.75f : 0.05f, 0.05f, alongX ? 0.05f : 0.75f},
                 mid + Vec3{alongX ? 0.75f : 0.05f, 0.05f, alongX ? 0.05f : 0.75f}, Plain(kMetal), Plain(kMetal));
    out.Both([&](MeshBuilder& b) {
        b.Box(armEnd - Vec3{0.25f, 0.18f, 0.25f}, armEnd + Vec3{0.25f, -0.02f, 0.25f},
              Bright(Color::Rgb(255, 236, 190), 1.5f), Plain(kMetal));
    });
}

void Tree(Builders out, Vec3 foot, CityRandom& rnd) {
    // The crown starts above a car's roof and stays within the pavement.
    float h = rnd.Range(0.85f, 1.25f);
    const Color bark = Color::Rgb(104, 78, 56);
    Color leaf = kLeaves[rnd.Below(3)];
    MeshBuilder& b = out.near;
    b.Column(foot, 0.16f, 3.0f, 5, Plain(bark));
    b.Cone(foot + Vec3{0, 2.6f, 0}, 1.5f * h, 3.0f * h, 7, Plain(leaf));
    b.Cone(foot + Vec3{0, 2.6f + 1.7f * h, 0}, 1.1f * h, 2.3f * h, 7, Plain({leaf.r * 1.1f, leaf.g * 1.1f, leaf.b, 1}));
    // A square bed of earth round the trunk.
    b.Box(foot - Vec3{0.6f, 0.0f, 0.6f}, foot + Vec3{0.6f, 0.02f, 0.6f}, Plain(Color::Rgb(90, 70, 50)),
          Plain(Color::Rgb(80, 62, 44)));
    // Far off: one crown as tall as both.
    out.far.Column(foot, 0.16f, 3.0f, 4, Plain(bark));
    // The near crown's upper cone starts at 2.6 + 1.7h and is 2.3h tall, so it ends at 2.6 + 4.0h.
    // This single cone ends there too, and the tree keeps its height when the builds swap.
    out.far.Cone(foot + Vec3{0, 2.6f, 0}, 1.5f * h, 4.0f * h, 5, Plain(leaf));
}

void Bench(Builders out, Vec3 foot, bool alongX) {
    Vec3 half = alongX ? Vec3{0.9f, 0, 0.22f} : Vec3{0.22f, 0, 0.9f};
    Color wood = Color::Rgb(150, 100, 60);
    Vec3 back = alongX ? Vec3{0, 0, half.z} : Vec3{half.x, 0, 0};
    out.Both([&](MeshBuilder& b) {
        b.Box(foot + Vec3{-half.x, 0.42f, -half.z}, foot + Vec3{half.x, 0.48f, half.z}, Plain(wood), Plain(wood));
        b.Box(foot + back + Vec3{alongX ? -half.x : -0.03f, 0.5f, alongX ? -0.03f : -half.z},
              foot + back + Vec3{alongX ? half.x : 0.03f, 0.9f, alongX ? 0.03f : half.z}, Plain(wood), Plain(wood));
    });
    // The legs only near.
    for (float s : {-0.8f, 0.8f}) {
        Vec3 leg = foot + (alongX ? Vec3{s * half.x, 0, 0} : Vec3{0, 0, s * half.z});
        out.near.Box(leg - Vec3{0.04f, 0, 0.04f}, leg + Vec3{0.04f, 0.42f, 0.04f}, Plain(kMetal), Plain(kMetal));
    }
}

void TrafficLight(Builders out, Vec3 foot, bool greenAlongX) {
    const Color post = Color::Rgb(50, 54, 60), box = Color::Rgb(34, 36, 40);
    out.near.Column(foot, 0.08f, 3.2f, 6, Plain(post));
    out.far.Column(foot, 0.08f, 3.2f, 4, Plain(post));
    Vec3 head = foot + Vec3{0, 3.6f, 0};
    out.Both([&](MeshBuilder& b) {
        b.Box(head - Vec3{0.22f, 0.55f, 0.22f}, head + Vec3{0.22f, 0.55f, 0.22f}, Plain(box), Plain(box));
    });
    // One lamp of each colour on each of the four sides; the lit ones glow. Far off
    // only the lit lamp shows.
    const Color colours[3] = {Color::Rgb(230, 40, 30), Color::Rgb(240, 170, 20), Color::Rgb(40, 220, 90)};
    const Vec3 sides[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& s : sides) {
        bool facesX = std::abs(s.x) > 0.5f;
        // Index 2 is green and 0 is red; amber is never lit. With greenAlongX the sides facing +x
        // and -x show green and the z sides red.
        int lit = facesX == greenAlongX ? 2 : 0;
        for (int k = 0; k < 3; ++k) {
            // The box's half width is 0.22, so 0.225 holds the lamps 5 mm proud of it; in the same
            // plane the two surfaces would flicker.
            Vec3 at = head + s * 0.225f + Vec3{0, 0.33f - 0.33f * static_cast<float>(k), 0};
            Panel(out.near, at, s, 0.11f, 0.11f, Bright(colours[k], k == lit ? 1.8f : 0.3f));
            if (k == lit) Panel(out.far, at, s, 0.11f, 0.11f, Bright(colours[k], 1.8f));
        }
    }
}
}  // namespace

void RoadStretch(MeshBuilder& b, Vec3 a, Vec3 c, float width, bool alongX) {
    const float half = width * 0.5f, zebra = 3.2f;
    // The road pattern gets the width through its variant, rounded to whole metres: 7.6 becomes 8.
    Face road{kAsphalt, SurfacePattern::Road, static_cast<int>(std::lround(width))};
    Face cross{kAsphalt, SurfacePattern::Crossing, 0};
    // The stretch is reduced to a span on its own axis, and its sideways position comes from a
    // alone. It must run from the lower coordinate to the higher and be longer than two crossings,
    // 6.4 m, or the middle rectangle turns over.
    float from = alongX ? a.x : a.z, to = alongX ? c.x : c.z, side = alongX ? a.z : a.x;
    // u across the road from its middle, v along it.
    auto uv = [&](float x, float z) {
        // v is the world coordinate, so the pattern runs on unbroken from one rectangle to the
        // next.
        return alongX ? std::pair{z - side, x} : std::pair{x - side, z};
    };
    auto rect = [&](float s0, float s1, const Face& f) {
        if (alongX) Flat(b, s0, side - half, s1, side + half, kRoadTop, f, uv);
        else Flat(b, side - half, s0, side + half, s1, kRoadTop, f, uv);
    };
    rect(from, from + zebra, cross);
    rect(from + zebra, to - zebra, road);
    rect(to - zebra, to, cross);
}

void Junction(MeshBuilder& b, Vec3 centre, float width) {
    float h = width * 0.5f;
    // This lies at the same height as the road stretches, so the two should meet edge to edge and
    // not overlap.
    Flat(b, centre.x - h, centre.z - h, centre.x + h, centre.z + h, kRoadTop, Plain(kJunction),
         [](float x, float z) { return std::pair{x, z}; });
}

void Pavement(MeshBuilder& b, Vec3 centre, float size) { Pavement(b, centre, size, size); }

void Pavement(MeshBuilder& b, Vec3 centre, float sizeX, float sizeZ) {
    float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
    b.Box({centre.x - hx, 0, centre.z - hz}, {centre.x + hx, kPavementTop, centre.z + hz}, Plain(kKerb),
          {kPaving, SurfacePattern::Paving, 0});
}

void GardenTree(MeshBuilder& near, MeshBuilder& far, Vec3 foot, CityRandom& rnd) { Tree({near, far}, foot, rnd); }

void Building(MeshBuilder& b, const Lot& lot, CityRandom& rnd, MeshBuilder* distant) {
    Color wall = kFacades[rnd.Below(8)];
    Face facade{wall, SurfacePattern::Facade, rnd.Below(6)};
    Face roof{kRoofs[rnd.Below(3)], SurfacePattern::Roof, 0};
    float height = lot.hi.y;
    Vec3 lo{lot.lo.x, kPavementTop, lot.lo.z}, hi{lot.hi.x, height, lot.hi.z};
    if (distant) distant->Box(lo, hi, facade, roof, kBay, kStorey);
    bool tiered = height > 22 && rnd.Next01() < 0.55f;
    float baseTop = tiered ? std::round(height * 0.6f / kStorey) * kStorey + kPavementTop : height;
    b.Box(lo, {hi.x, baseTop, hi.z}, facade, roof, kBay, kStorey);
    // A low parapet round the roof.
    b.Box({lo.x - 0.15f, baseTop, lo.z - 0.15f}, {hi.x + 0.15f, baseTop + 0.5f, hi.z + 0.15f},
          Plain({wall.r * 0.8f, wall.g * 0.8f, wall.b * 0.8f, 1}), roof);
    float roofTop = baseTop + 0.5f;
    if (tiered) {
        float inset = std::min({2.5f, (hi.x - lo.x) * 0.2f, (hi.z - lo.z) * 0.2f});
        Face upper = facade;
        upper.variant = (facade.variant + 1) % 6;
        b.Box({lo.x + inset, baseTop, lo.z + inset}, {hi.x - inset, height, hi.z - inset}, upper, roof, kBay, kStorey,
              (baseTop - kPavementTop) / kStorey);
        roofTop = height;
        lo = {lo.x + inset, 0, lo.z + inset};
        hi = {hi.x - inset, 0, hi.z - inset};
    }
    // Rooftop clutter: air-conditioning boxes, sometimes a water tank.
    int units = 1 + rnd.Below(3);
    for (int i = 0; i < units; ++i) {
        float x = rnd.Range(lo.x + 2, hi.x - 3), z = rnd.Range(lo.z + 2, hi.z - 3);
        float w = rnd.Range(1.2f, 2.6f), d = rnd.Range(1.2f, 2.2f), h = rnd.Range(0.8f, 1.8f);
        b.Box({x, roofTop, z}, {x + w, roofTop + h, z + d}, Plain(Color::Rgb(150, 152, 156)),
              Plain(Color::Rgb(130, 132, 136)));
    }
    if (rnd.Next01() < 0.3f) {
        Vec3 at{(lo.x + hi.x) * 0.5f + 2, roofTop, (lo.z + hi.z) * 0.5f - 2};
        for (float dx : {-0.8f, 0.8f})
            b.Box(at + Vec3{dx - 0.1f, 0, -0.1f}, at + Vec3{dx + 0.1f, 1.4f, 0.1f}, Plain(kMetal), Plain(kMetal));
        b.Column(at + Vec3{0, 1.4f, 0}, 1.3f, 2.2f, 8, Plain(Color::Rgb(120, 90, 70)));
        b.Cone(at + Vec3{0, 3.6f, 0}, 1.4f, 0.8f, 8, Plain(Color::Rgb(100, 76, 60)));
    }
}

void StreetFurniture(FurnitureMeshes& out, Vec3 c, float size, float pavement, CityRandom& rnd) {
    StreetFurniture(out, c, size, size, pavement, rnd, 0);
}

void StreetFurniture(FurnitureMeshes& out, Vec3 c, float sizeX, float sizeZ, float pavement, CityRandom& rnd,
                     unsigned bareSides) {
    const float hx = sizeX * 0.5f, hz = sizeZ * 0.5f, kerbIn = 0.9f;
    struct Side {
        Vec3 along, out;  // along the kerb, and out towards the road
    };
    const Side sides[4] = {{{1, 0, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {1, 0, 0}}, {{0, 0, 1}, {-1, 0, 0}}};
    for (int side = 0; side < 4; ++side) {
        if (bareSides & (1u << side)) continue;
        const Side& s = sides[side];
        Builders b{out.sides[static_cast<size_t>(side)], out.distantSides[static_cast<size_t>(side)]};
        // The pavement runs along x on the sides facing z, and the other way round.
        const float h = std::abs(s.along.x) > 0.5f ? hx : hz;
        const float across = std::abs(s.along.x) > 0.5f ? hz : hx;
        Vec3 edge = c + s.out * (across - kerbIn) + Vec3{0, kPavementTop, 0};
        int spot = 0;
        for (float t = -h + 7; t <= h - 7; t += 11, ++spot) {
            Vec3 at = edge + s.along * t;
            if (spot % 2 == 0) {
                Lamp(b, at, s.out);
            } else if (rnd.Next01() < 0.75f) {
                Tree(b, at - s.out * 1.1f, rnd);
            }
            if (spot % 3 == 1 && rnd.Next01() < 0.45f)
                Bench(b, at - s.out * (pavement - 1.7f) + s.along * 3.0f, std::abs(s.along.x) > 0.5f);
        }
    }
    // Traffic lights on every corner, green one way and red the other.
    int corner = 0;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            const size_t side = static_cast<size_t>(corner++);
            if (bareSides & (1u << side)) continue;
            TrafficLight({out.sides[side], out.distantSides[side]},
                         c + Vec3{sx * (hx - 0.7f), kPavementTop, sz * (hz - 0.7f)}, (sx * sz) > 0);
        }
}

void Billboard(MeshBuilder& b, Vec3 foot, float yaw, float width, float height, float lift, int variant) {
    engine::Quat q = engine::Quat::Euler(0, yaw, 0);
    Vec3 facing = q.Rotate(Vec3::Forward()), right = q.Rotate(Vec3::Right());
    for (float s : {-0.3f, 0.3f}) {
        Vec3 leg = foot + right * (s * width) - facing * 0.3f;
        b.Box(leg - Vec3{0.12f, 0, 0.12f}, leg + Vec3{0.12f, lift + 0.2f, 0.12f}, Plain(kMetal), Plain(kMetal));
    }
    Vec3 centre = foot + Vec3{0, lift + height * 0.5f, 0};
    b.TurnedBox(centre - facing * 0.25f, {width + 0.3f, height + 0.3f, 0.3f}, yaw, Plain(Color::Rgb(40, 42, 48)));
    // The frame's front is 0.25 - 0.15 = 0.10 behind the centre, so the poster at 0.09 lies 1 cm
    // before it and is not hidden.
    Panel(b, centre - facing * 0.09f, facing, width * 0.5f, height * 0.5f,
          {Color::Rgb(255, 255, 255), SurfacePattern::Poster, variant});
}

}  // namespace fuelrun::city_look
