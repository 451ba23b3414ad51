#include "scenes/play/skyline_landmarks.h"

#include <cmath>

#include "scenes/city_look.h"
#include "scenes/play/district_blocks.h"

namespace fuelrun::skyline_landmarks {
namespace {
using engine::Color;
using engine::MeshBuilder;
using engine::Vec3;
using Face = MeshBuilder::Face;
using district_blocks::Drawn;
using district_blocks::Solid;

const Color kConcrete = Color::Rgb(196, 192, 184);
const Color kSteel = Color::Rgb(120, 126, 136);
const Color kWarning = Color::Rgb(255, 60, 40);
}  // namespace

void RadioTower(engine::Engine& e, engine::GameObject* root, Vec3 foot, const engine::MaterialRef& surface,
                int layer) {
    MeshBuilder b;
    // A tapering concrete shaft, the lit pod two thirds up, a steel mast with red
    // warning lights on top: 190 m, over every roof in town.
    const float shaft = 130;
    for (int i = 0; i < 5; ++i) {
        float y = i * shaft / 5, r = 5.5f - i * 0.6f;
        b.Column(foot + Vec3{0, y, 0}, r, shaft / 5 + 0.1f, 12, Face::Plain(kConcrete));
    }
    b.Column(foot + Vec3{0, shaft - 6, 0}, 13, 4, 16, Face::Plain(Color::Rgb(60, 70, 84)));
    b.Column(foot + Vec3{0, shaft - 2, 0}, 14, 1.2f, 16, Face::Lit(Color::Rgb(255, 230, 170), 1.4f));
    b.Column(foot + Vec3{0, shaft - 0.8f, 0}, 12, 4, 16, Face::Plain(Color::Rgb(220, 220, 224)));
    b.Cone(foot + Vec3{0, shaft + 3.2f, 0}, 12, 2, 16, Face::Plain(kConcrete));
    b.Column(foot + Vec3{0, shaft + 5, 0}, 1.2f, 55, 6, Face::Plain(kSteel));
    for (float y : {shaft + 20, shaft + 40, shaft + 60})
        b.Box(foot + Vec3{-0.9f, y, -0.9f}, foot + Vec3{0.9f, y + 1.2f, 0.9f}, Face::Lit(kWarning, 2),
              Face::Lit(kWarning, 2));
    Drawn(e, root, "RadioTower", b, surface, layer, true, false);
    Solid(e, root, "RadioTowerFoot", foot + Vec3{0, 5, 0}, {11, 10, 11}, layer);
}

void Stadium(engine::Engine& e, engine::GameObject* root, Vec3 centre, Vec3 size, const engine::MaterialRef& surface,
             int layer) {
    MeshBuilder b;
    const float rx = size.x * 0.5f - 2, rz = size.z * 0.5f - 2, height = 20;
    const int sides = 24;
    // The outer wall and the stands' top rim as a ring of panels, white with a blue band.
    for (int i = 0; i < sides; ++i) {
        float a0 = 6.2831853f * i / sides, a1 = 6.2831853f * (i + 1) / sides;
        Vec3 p0 = centre + Vec3{std::cos(a0) * rx, 0, std::sin(a0) * rz};
        Vec3 p1 = centre + Vec3{std::cos(a1) * rx, 0, std::sin(a1) * rz};
        Vec3 q0 = centre + Vec3{std::cos(a0) * rx * 0.7f, 0, std::sin(a0) * rz * 0.7f};
        Vec3 q1 = centre + Vec3{std::cos(a1) * rx * 0.7f, 0, std::sin(a1) * rz * 0.7f};
        Vec3 up{0, height, 0}, band{0, height - 4, 0};
        b.Quad(p1, p0, p0 + band, p1 + band, Face::Plain(Color::Rgb(236, 236, 232)));
        b.Quad(p1 + band, p0 + band, p0 + up, p1 + up, Face::Lit(Color::Rgb(40, 90, 200), 1.1f));
        // The stands slope down inside to the pitch.
        b.Quad(p0 + up, q0 + Vec3{0, 3, 0}, q1 + Vec3{0, 3, 0}, p1 + up, Face::Plain(Color::Rgb(170, 60, 60)));
    }
    city_look::Flat(b, centre.x - rx * 0.6f, centre.z - rz * 0.6f, centre.x + rx * 0.6f, centre.z + rz * 0.6f, 3.05f,
                    {Color::Rgb(70, 150, 70), engine::SurfacePattern::Grass, 0},
                    [](float x, float z) { return std::pair{x, z}; });
    // Four floodlight masts with lit heads.
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            Vec3 at = centre + Vec3{sx * rx * 0.8f, 0, sz * rz * 0.8f};
            b.Column(at, 0.6f, 38, 6, Face::Plain(kSteel));
            b.Box(at + Vec3{-2.5f, 38, -0.6f}, at + Vec3{2.5f, 41, 0.6f}, Face::Lit(Color::White(), 1.8f),
                  Face::Plain(kSteel));
        }
    Drawn(e, root, "Stadium", b, surface, layer, true, false);
    Solid(e, root, "Stadium", centre + Vec3{0, height * 0.5f, 0}, {rx * 1.5f, height, rz * 1.5f}, layer);
}

void Bridge(engine::Engine& e, engine::GameObject* root, Vec3 from, Vec3 to, const engine::MaterialRef& surface) {
    MeshBuilder b;
    Vec3 along = to - from;
    float length = along.Length();
    Vec3 dir = along / length, side{dir.z, 0, -dir.x};
    const float deckY = 22, towerH = 95, halfWidth = 8;
    const Color red = Color::Rgb(190, 70, 50);
    // The deck on piers, two towers at a quarter from each end, the main cables hanging
    // between them in a parabola with hangers down to the deck.
    const int pieces = 24;
    for (int i = 0; i < pieces; ++i) {
        Vec3 a = from + dir * (length * i / pieces), c = from + dir * (length * (i + 1) / pieces);
        b.Quad(a - side * halfWidth + Vec3{0, deckY, 0}, a + side * halfWidth + Vec3{0, deckY, 0},
               c + side * halfWidth + Vec3{0, deckY, 0}, c - side * halfWidth + Vec3{0, deckY, 0},
               Face::Plain(Color::Rgb(90, 92, 98)));
        b.Quad(c - side * halfWidth + Vec3{0, deckY - 3, 0}, c + side * halfWidth + Vec3{0, deckY - 3, 0},
               a + side * halfWidth + Vec3{0, deckY - 3, 0}, a - side * halfWidth + Vec3{0, deckY - 3, 0},
               Face::Plain(red));
        for (float s : {-1.0f, 1.0f}) {
            Vec3 o = side * (s * halfWidth);
            Vec3 e0 = a + o, e1 = c + o;
            if (s > 0) b.Quad(e0 + Vec3{0, deckY - 3, 0}, e1 + Vec3{0, deckY - 3, 0}, e1 + Vec3{0, deckY, 0},
                              e0 + Vec3{0, deckY, 0}, Face::Plain(red));
            else b.Quad(e1 + Vec3{0, deckY - 3, 0}, e0 + Vec3{0, deckY - 3, 0}, e0 + Vec3{0, deckY, 0},
                        e1 + Vec3{0, deckY, 0}, Face::Plain(red));
        }
        if (i % 4 == 2) b.Column(a - Vec3{0, 2, 0}, 2.5f, deckY - 1, 8, Face::Plain(kConcrete));
    }
    for (float t : {0.25f, 0.75f}) {
        Vec3 at = from + along * t;
        for (float s : {-1.0f, 1.0f}) b.Column(at + side * (s * (halfWidth + 1)), 1.8f, towerH, 8, Face::Plain(red));
        b.Box(at - side * (halfWidth + 2) + Vec3{-1.5f, towerH - 6, -1.5f},
              at + side * (halfWidth + 2) + Vec3{1.5f, towerH - 3, 1.5f}, Face::Plain(red), Face::Plain(red));
    }
    for (float s : {-1.0f, 1.0f}) {
        Vec3 o = side * (s * (halfWidth + 1));
        const int steps = 32;
        for (int i = 0; i < steps; ++i) {
            auto cableAt = [&](float t) {
                // Towers at 0.25 and 0.75: between them the cable sags to its lowest
                // halfway; outside them it runs straight down to the deck's ends.
                float u = std::abs(t - 0.5f) / 0.25f;  // 1 at a tower, 2 at an end
                float y = u > 1 ? deckY + (towerH - 4 - deckY) * (2 - u) : deckY + 3 + (towerH - 7 - deckY) * u * u;
                return from + along * t + o + Vec3{0, y, 0};
            };
            float t0 = float(i) / steps, t1 = float(i + 1) / steps;
            Vec3 p0 = cableAt(t0), p1 = cableAt(t1);
            b.Quad(p0, p1, p1 + Vec3{0, 0.8f, 0}, p0 + Vec3{0, 0.8f, 0}, Face::Plain(Color::Rgb(200, 90, 70)));
            b.Quad(p1, p0, p0 + Vec3{0, 0.8f, 0}, p1 + Vec3{0, 0.8f, 0}, Face::Plain(Color::Rgb(200, 90, 70)));
        }
    }
    // Out over the water, beyond every road: drawn only, nothing to hit.
    Drawn(e, root, "Bridge", b, surface, 0, false, false);
}

}  // namespace fuelrun::skyline_landmarks
