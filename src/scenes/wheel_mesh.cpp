// The one wheel every car shares: a tyre with rounded shoulders and a five-spoke rim
// on both faces, so it serves left and right alike. Unit diameter and width, the axle
// along x; the car model scales it to each car's wheel.
#include <cmath>
#include <utility>
#include <vector>

#include "scenes/car_mesh.h"

namespace fuelrun {
namespace {
using engine::Vec3;
constexpr float kTurn = 6.28318531f;  // a full turn in radians

// Rubber, rim metal, the dark inside of the wheel, the polished hub.
const Finish kRubber{engine::Color::Rgb(20, 20, 22), 0, 0, 0.25f, 0, 0};
const Finish kRim{engine::Color::Rgb(196, 200, 206), 0, 0.9f, 0.75f, 0, 0};
const Finish kWheelWell{engine::Color::Rgb(18, 18, 20), 0, 0.3f, 0.3f, 0, 0};
const Finish kHub{engine::Color::Rgb(230, 232, 236), 0, 1, 0.9f, 0, 0};

Vec3 At(float x, float radius, float angle) { return {x, radius * std::cos(angle), radius * std::sin(angle)}; }

// Turns a profile of (x, radius) points round the axle.
void Revolve(FacetBuilder& m, const std::vector<std::pair<float, float>>& profile, int segments, bool smooth) {
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        auto [x0, r0] = profile[k];
        auto [x1, r1] = profile[k + 1];
        for (int i = 0; i < segments; ++i) {
            float a0 = kTurn * static_cast<float>(i) / static_cast<float>(segments);
            float a1 = kTurn * static_cast<float>(i + 1) / static_cast<float>(segments);
            Vec3 p00 = At(x0, r0, a0), p01 = At(x0, r0, a1), p11 = At(x1, r1, a1), p10 = At(x1, r1, a0);
            // The band's normal in the profile plane: perpendicular to its slope, on the
            // left of the way the profile runs (so a profile up the +x face, across the
            // tread and down the -x face faces out all the way).
            float dx = x1 - x0, dr = r1 - r0;
            float am = (a0 + a1) / 2;
            Vec3 radial{0, std::cos(am), std::sin(am)};
            Vec3 n = Vec3{dr, 0, 0} + radial * -dx;
            if (smooth && std::abs(dr) < 1e-4f) {
                Vec3 n0{0, std::cos(a0), std::sin(a0)}, n1{0, std::cos(a1), std::sin(a1)};
                if (Dot(Cross(p10 - p00, p01 - p00), radial) > 0)
                    m.SmoothQuad(p00, p10, p11, p01, n0, n0, n1, n1);
                else
                    m.SmoothQuad(p00, p01, p11, p10, n0, n1, n1, n0);
            } else {
                m.QuadFacing(p00, p01, p11, p10, n);
            }
        }
    }
}

// One face of the rim, at +x: the lip, the dark well, five spokes and the hub.
engine::MeshData RimFace(int segments) {
    FacetBuilder m;
    m.SetFinish(kRim);
    Revolve(m, {{0.47f, 0.33f}, {0.5f, 0.355f}}, segments, false);  // lip, facing out and up
    Revolve(m, {{0.36f, 0.33f}, {0.47f, 0.33f}}, segments, false);  // the barrel inside the lip, facing the axle
    m.SetFinish(kWheelWell);
    std::vector<Vec3> well;
    for (int i = 0; i < segments; ++i) well.push_back(At(0.36f, 0.33f, kTurn * static_cast<float>(i) / segments));
    m.PolygonFacing(well, {1, 0, 0});
    m.SetFinish(kRim);
    for (int s = 0; s < 5; ++s) {
        float a = kTurn * static_cast<float>(s) / 5;
        Vec3 dir{0, std::cos(a), std::sin(a)}, across{0, -std::sin(a), std::cos(a)};
        auto p = [&](float x, float r, float w) { return Vec3{x, 0, 0} + dir * r + across * w; };
        // A spoke tapering from the hub to the lip, its face raised towards the hub.
        const Vec3 bottom[4] = {p(0.37f, 0.06f, -0.055f), p(0.37f, 0.06f, 0.055f), p(0.37f, 0.325f, 0.035f),
                                p(0.37f, 0.325f, -0.035f)};
        const Vec3 top[4] = {p(0.46f, 0.06f, -0.045f), p(0.46f, 0.06f, 0.045f), p(0.44f, 0.325f, 0.025f),
                             p(0.44f, 0.325f, -0.025f)};
        FacetBuilder spoke;
        spoke.SetFinish(kRim);
        for (int f = 0; f < 4; ++f) {
            int g = (f + 1) % 4;
            Vec3 mid = (bottom[f] + bottom[g] + top[f] + top[g]) * 0.25f;
            Vec3 centre = (bottom[0] + bottom[2] + top[0] + top[2]) * 0.25f;
            spoke.QuadFacing(bottom[f], bottom[g], top[g], top[f], mid - centre);
        }
        spoke.QuadFacing(top[0], top[1], top[2], top[3], {1, 0, 0});
        m.Append(spoke.data());
    }
    m.SetFinish(kHub);
    std::vector<Vec3> hub;
    for (int i = 0; i < 8; ++i) hub.push_back(At(0.47f, 0.075f, kTurn * static_cast<float>(i) / 8));
    m.PolygonFacing(hub, {1, 0, 0});
    Revolve(m, {{0.47f, 0.075f}, {0.40f, 0.085f}}, 8, false);
    return m.data();
}

engine::MeshDataRef BuildWheel(int segments) {
    FacetBuilder m;
    m.SetFinish(kRubber);
    // Sidewall, shoulder, tread, shoulder, sidewall.
    Revolve(m, {{0.5f, 0.355f}, {0.5f, 0.43f}, {0.43f, 0.5f}, {-0.43f, 0.5f}, {-0.5f, 0.43f}, {-0.5f, 0.355f}},
            segments, true);
    engine::MeshData rim = RimFace(segments);
    m.Append(rim);
    m.Append(rim, {}, true);
    return m.Take();
}

// Traffic seen across a street, and any car small on screen: a plain tyre and a flat
// rim disc on each face with the dark gaps between five spokes laid on it, so the
// wheel still shows its spin; a sixth of the triangles.
engine::MeshDataRef BuildCheapWheel(int segments) {
    FacetBuilder m;
    m.SetFinish(kRubber);
    Revolve(m, {{0.5f, 0.34f}, {0.5f, 0.46f}, {-0.5f, 0.46f}, {-0.5f, 0.34f}}, segments, false);
    for (float side : {1.0f, -1.0f}) {
        m.SetFinish(kRim);
        std::vector<Vec3> disc;
        for (int i = 0; i < segments; ++i) disc.push_back(At(0.5f * side, 0.34f, kTurn * static_cast<float>(i) / segments));
        m.PolygonFacing(disc, {side, 0, 0});
        m.SetFinish(kWheelWell);
        const float x = 0.505f * side;  // just proud of the disc
        for (int s = 0; s < 5; ++s) {
            float a0 = kTurn * (static_cast<float>(s) + 0.5f) / 5, span = kTurn / 5;
            m.QuadFacing(At(x, 0.11f, a0 + span * 0.22f), At(x, 0.11f, a0 + span * 0.78f), At(x, 0.29f, a0 + span * 0.84f),
                         At(x, 0.29f, a0 + span * 0.16f), {side, 0, 0});
        }
    }
    return m.Take();
}
}  // namespace

engine::MeshDataRef WheelMesh(CarDetail detail) {
    static const engine::MeshDataRef full = BuildWheel(22);
    static const engine::MeshDataRef traffic = BuildCheapWheel(10);
    return detail == CarDetail::Full ? full : traffic;
}

}  // namespace fuelrun
