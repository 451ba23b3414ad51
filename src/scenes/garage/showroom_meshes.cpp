#include "scenes/garage/showroom_meshes.h"

#include <cmath>
#include <utility>
#include <vector>

#include "scenes/facet_builder.h"

namespace fuelrun::garage_scene {
namespace {
using engine::Vec3;
constexpr float kTurn = 6.28318531f;

Vec3 Round(float radius, float y, float a) { return {radius * std::cos(a), y, radius * std::sin(a)}; }

// A profile of (radius, height) points turned round the vertical axis, smooth round it;
// `normals` gives each point's normal in the profile plane as (outward, up).
void Lathe(FacetBuilder& m, const std::vector<std::pair<float, float>>& profile,
           const std::vector<std::pair<float, float>>& normals, int segments) {
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        for (int i = 0; i < segments; ++i) {
            float a0 = kTurn * static_cast<float>(i) / static_cast<float>(segments);
            float a1 = kTurn * static_cast<float>(i + 1) / static_cast<float>(segments);
            auto n = [&](size_t p, float a) {
                return Vec3{normals[p].first * std::cos(a), normals[p].second, normals[p].first * std::sin(a)};
            };
            Vec3 p00 = Round(profile[k].first, profile[k].second, a0), p01 = Round(profile[k].first, profile[k].second, a1);
            Vec3 p10 = Round(profile[k + 1].first, profile[k + 1].second, a0);
            Vec3 p11 = Round(profile[k + 1].first, profile[k + 1].second, a1);
            Vec3 faceN = n(k, (a0 + a1) / 2) + n(k + 1, (a0 + a1) / 2);
            // A band from the axis itself is a fan of triangles.
            if (profile[k].first < 1e-4f || profile[k + 1].first < 1e-4f) {
                m.PolygonFacing(profile[k].first < 1e-4f ? std::vector<Vec3>{p00, p10, p11} : std::vector<Vec3>{p00, p01, p10},
                                faceN);
                continue;
            }
            // Wound to face the way the profile's normals say.
            if (Dot(Cross(p01 - p00, p10 - p00), faceN) > 0)
                m.SmoothQuad(p00, p01, p11, p10, n(k, a0), n(k, a1), n(k + 1, a1), n(k + 1, a0));
            else
                m.SmoothQuad(p00, p10, p11, p01, n(k, a0), n(k + 1, a0), n(k + 1, a1), n(k, a1));
        }
    }
}
}  // namespace

engine::MeshDataRef TurntableMesh(float radius, float height) {
    FacetBuilder m;
    const int segments = 96;  // a round edge at any zoom
    // The top: a dark disc with a lighter ring near its edge.
    m.SetFinish({engine::Color::Rgb(100, 104, 114), 1, 0, 0.6f, 0, 0});
    Lathe(m, {{0, height}, {radius - 0.35f, height}}, {{0, 1}, {0, 1}}, segments);
    m.SetFinish({engine::Color::Rgb(120, 126, 136), 1, 0, 0.6f, 0, 0});
    Lathe(m, {{radius - 0.35f, height}, {radius - 0.12f, height}}, {{0, 1}, {0, 1}}, segments);
    // The rim: a chrome bevel rolling over into the side.
    m.SetFinish({engine::Color::Rgb(230, 232, 236), 0, 1, 0.95f, 0, 0});
    Lathe(m, {{radius - 0.12f, height}, {radius - 0.03f, height - 0.015f}, {radius, height - 0.05f}, {radius, 0.02f}},
          {{0, 1}, {0.5f, 0.87f}, {1, 0.2f}, {1, 0}}, segments);
    // A soft light under the table's edge, as if it floats.
    m.SetFinish({engine::Color::Rgb(150, 200, 255), 0, 0, 0.3f, 0.9f, 0});
    Lathe(m, {{radius - 0.01f, 0.02f}, {radius - 0.05f, 0.0f}}, {{1, -0.3f}, {1, -0.3f}}, segments);
    return m.Take();
}

engine::MeshDataRef BackdropMesh(float radius, float height) {
    FacetBuilder m;
    const int segments = 72;
    // The floor meets the wall in a cove, so there is no line where one ends.
    std::vector<std::pair<float, float>> profile, normals;
    const float cove = 2.0f;
    for (int i = 0; i <= 8; ++i) {
        float a = 1.5707963f * static_cast<float>(i) / 8;  // a quarter turn from the floor up the wall
        profile.push_back({radius - cove + cove * std::sin(a), cove - cove * std::cos(a)});
        normals.push_back({-std::sin(a), std::cos(a)});
    }
    profile.push_back({radius, height});
    normals.push_back({-1, 0});
    // Dark, as a showroom's walls are, so the lit panels stand out and chrome mirrors a
    // clear line of dark below and light above.
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        float t = profile[k].second / height;
        int c = static_cast<int>(84 - 40 * t);
        m.SetFinish({engine::Color::Rgb(c, c + 3, c + 10), 1, 0, 0.3f, 0, 0});
        Lathe(m, {profile[k], profile[k + 1]}, {normals[k], normals[k + 1]}, segments);
    }
    // Light strips round the wall: what the cars' lacquer and chrome mirror.
    m.SetFinish({engine::Color::Rgb(255, 250, 240), 0, 0, 0.2f, 1.4f, 0});
    Lathe(m, {{radius - 0.05f, 4.3f}, {radius - 0.05f, 4.0f}}, {{-1, 0}, {-1, 0}}, segments);
    Lathe(m, {{radius - 0.05f, 6.2f}, {radius - 0.05f, 6.05f}}, {{-1, 0}, {-1, 0}}, segments);
    // The showroom's wall: tall light panels between dark pillars all round, so every
    // side the car is seen from has a lit back wall, and chrome mirrors bright bars.
    const int bays = 20;
    for (int i = 0; i < bays; ++i) {
        float a0 = kTurn * (static_cast<float>(i) + 0.18f) / bays, a1 = kTurn * (static_cast<float>(i) + 0.82f) / bays;
        float am = (a0 + a1) / 2;
        Vec3 in{-std::cos(am), 0, -std::sin(am)};
        m.SetFinish({engine::Color::Rgb(44, 47, 56), 1, 0, 0.5f, 0, 0});  // the bay's dark frame
        m.QuadFacing(Round(radius - 0.06f, 2.1f, a0), Round(radius - 0.06f, 2.1f, a1), Round(radius - 0.06f, 5.8f, a1),
                     Round(radius - 0.06f, 5.8f, a0), in);
        float b0 = a0 + (a1 - a0) * 0.12f, b1 = a1 - (a1 - a0) * 0.12f;
        m.SetFinish({engine::Color::Rgb(235, 242, 255), 0, 0, 0.2f, 2.0f, 0});  // the light panel in it
        m.QuadFacing(Round(radius - 0.1f, 2.35f, b0), Round(radius - 0.1f, 2.35f, b1), Round(radius - 0.1f, 5.55f, b1),
                     Round(radius - 0.1f, 5.55f, b0), in);
    }
    // The floor inside the cove: dark and polished, it mirrors the lights, with a lit ring
    // round the turntable and a darker band that frames it.
    m.SetFinish({engine::Color::Rgb(70, 73, 82), 1, 0, 0.8f, 0, 0});
    Lathe(m, {{0, 0}, {5.2f, 0}}, {{0, 1}, {0, 1}}, segments);
    m.SetFinish({engine::Color::Rgb(200, 225, 255), 0, 0, 0.4f, 0.8f, 0});
    Lathe(m, {{5.2f, 0.002f}, {5.35f, 0.002f}}, {{0, 1}, {0, 1}}, segments);
    m.SetFinish({engine::Color::Rgb(44, 46, 54), 1, 0, 0.8f, 0, 0});
    Lathe(m, {{5.35f, 0}, {7.0f, 0}}, {{0, 1}, {0, 1}}, segments);
    m.SetFinish({engine::Color::Rgb(58, 61, 70), 1, 0, 0.8f, 0, 0});
    Lathe(m, {{7.0f, 0}, {radius - cove, 0}}, {{0, 1}, {0, 1}}, segments);
    return m.Take();
}

}  // namespace fuelrun::garage_scene
