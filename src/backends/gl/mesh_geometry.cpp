#include "backends/gl/mesh_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math.h"

namespace backends {
namespace {
using engine::Vec3;
constexpr float kPi = 3.14159265358979f;

void Triangle(MeshGeometry& g, Vec3 a, Vec3 b, Vec3 c, float shade) {
    Vec3 n = engine::Cross(b - a, c - a).Normalized();
    for (Vec3 p : {a, b, c}) g.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, shade});
}

void Quad(MeshGeometry& g, Vec3 a, Vec3 b, Vec3 c, Vec3 d, float shade) {
    Triangle(g, a, b, c, shade);
    Triangle(g, a, c, d, shade);
}

// Six faces between a bottom and a top rectangle (corners: back-left, back-right,
// front-right, front-left), so tapered cabins and wedges come from the same code.
void Block(MeshGeometry& g, const std::array<Vec3, 4>& bottom, const std::array<Vec3, 4>& top, float shade) {
    const auto& b = bottom;
    const auto& t = top;
    Quad(g, b[0], b[1], b[2], b[3], shade);  // underside, facing down
    Quad(g, t[3], t[2], t[1], t[0], shade);  // top, facing up
    Quad(g, b[3], b[2], t[2], t[3], shade);  // front
    Quad(g, b[1], b[0], t[0], t[1], shade);  // back
    Quad(g, b[0], b[3], t[3], t[0], shade);  // left
    Quad(g, b[2], b[1], t[1], t[2], shade);  // right
}

std::array<Vec3, 4> Rect(float x0, float x1, float y, float z0, float z1) {
    return {Vec3{x0, y, z0}, Vec3{x1, y, z0}, Vec3{x1, y, z1}, Vec3{x0, y, z1}};
}

void Box(MeshGeometry& g, Vec3 lo, Vec3 hi, float shade) {
    Block(g, Rect(lo.x, hi.x, lo.y, lo.z, hi.z), Rect(lo.x, hi.x, hi.y, lo.z, hi.z), shade);
}

void Cylinder(MeshGeometry& g, int segments) {
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        Vec3 p0{0, 0.5f * std::cos(a0), 0.5f * std::sin(a0)};
        Vec3 p1{0, 0.5f * std::cos(a1), 0.5f * std::sin(a1)};
        Vec3 l{-0.5f, 0, 0}, r{0.5f, 0, 0};
        // The side is smooth: each vertex takes its own radial normal.
        Vec3 n0 = Vec3{0, p0.y, p0.z}.Normalized(), n1 = Vec3{0, p1.y, p1.z}.Normalized();
        auto v = [&](Vec3 p, Vec3 n, float shade) { g.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, shade}); };
        Vec3 a = p0 + l, b = p1 + l, c = p1 + r, d = p0 + r;
        v(a, n0, 1), v(b, n1, 1), v(c, n1, 1);
        v(a, n0, 1), v(c, n1, 1), v(d, n0, 1);
        // Caps: slightly lighter, like a wheel's hub face.
        Triangle(g, r, d, c, 1.15f);
        Triangle(g, l, b, a, 1.15f);
    }
}

void Sphere(MeshGeometry& g, int rings, int segments) {
    auto at = [](float lat, float lon) {
        return Vec3{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
    };
    for (int r = 0; r < rings; ++r) {
        float la0 = -kPi / 2 + kPi * r / rings, la1 = -kPi / 2 + kPi * (r + 1) / rings;
        for (int s = 0; s < segments; ++s) {
            float lo0 = 2 * kPi * s / segments, lo1 = 2 * kPi * (s + 1) / segments;
            Vec3 n[4] = {at(la0, lo0), at(la0, lo1), at(la1, lo1), at(la1, lo0)};
            // At the poles one triangle of the quad has no area; leave it out.
            const int tris[2][3] = {{0, 2, 1}, {0, 3, 2}};
            for (int t = 0; t < 2; ++t) {
                if ((t == 0 && r == 0) || (t == 1 && r == rings - 1)) continue;
                for (int k : tris[t]) {
                    Vec3 p = n[k] * 0.5f;
                    g.vertices.push_back({p.x, p.y, p.z, n[k].x, n[k].y, n[k].z, 1});
                }
            }
        }
    }
}

// A car body from blocks, front at +z: the lower body, a tapered cabin whose length,
// height and place follow the body's parameters, a roof, bumpers, lights and an
// optional rear wing. The variant picks the silhouette: 0 saloon (a boot behind the
// cabin), 1 hatchback (the cabin runs to the tail), 2 sports (wedge nose, raked glass).
void CarBody(MeshGeometry& g, const engine::Mesh& mesh) {
    const int style = ((mesh.variant % 3) + 3) % 3;
    auto param = [&](int i) { return std::clamp(mesh.params[static_cast<size_t>(i)], 0.0f, 1.0f); };
    const float cabinLength = 0.28f + 0.34f * param(0);
    const float cabinHeight = 0.30f + 0.25f * param(1);
    const float bonnet = 0.18f + 0.27f * param(2);
    const float wing = param(3);

    const float bottom = -0.5f, waist = 0.5f - cabinHeight, roof = 0.5f;
    const float front = 0.5f, back = -0.5f;
    // Lower body, its top sloping down to the nose on a sports car.
    float noseTop = style == 2 ? waist - 0.12f : waist;
    std::array<Vec3, 4> lowerTop = {Vec3{-0.5f, waist, back + 0.02f}, Vec3{0.5f, waist, back + 0.02f},
                                    Vec3{0.5f, noseTop, front - 0.03f}, Vec3{-0.5f, noseTop, front - 0.03f}};
    Block(g, Rect(-0.5f, 0.5f, bottom + 0.08f, back, front), lowerTop, 1);
    // Cabin glass: tapered at the windscreen and the rear window.
    float cabinFront = std::min(front - bonnet, front - 0.1f);
    float cabinBack = style == 1 ? back + 0.02f : std::max(cabinFront - cabinLength, back + 0.04f);
    float rake = (cabinFront - cabinBack) * (style == 2 ? 0.4f : 0.28f);
    Block(g, Rect(-0.46f, 0.46f, waist, cabinBack, cabinFront),
          Rect(-0.40f, 0.40f, roof - 0.04f, cabinBack + rake * 0.6f, cabinFront - rake), 0.28f);
    // Roof panel in the body colour.
    Box(g, {-0.405f, roof - 0.04f, cabinBack + rake * 0.6f + 0.01f}, {0.405f, roof, cabinFront - rake - 0.01f}, 1);
    // Dark bumpers and sills.
    Box(g, {-0.5f, bottom, front - 0.05f}, {0.5f, bottom + 0.2f, front}, 0.3f);
    Box(g, {-0.5f, bottom, back}, {0.5f, bottom + 0.2f, back + 0.05f}, 0.3f);
    // Head and tail lights read as bright trim.
    float lightY = bottom + 0.26f, lightTop = std::min(noseTop - 0.04f, lightY + 0.1f);
    for (float side : {-1.0f, 1.0f}) {
        float x0 = side < 0 ? -0.46f : 0.26f, x1 = side < 0 ? -0.26f : 0.46f;
        Box(g, {x0, lightY, front - 0.02f}, {x1, lightTop, front + 0.005f}, 1.8f);
        Box(g, {x0, lightY, back - 0.005f}, {x1, lightTop, back + 0.02f}, 0.55f);
    }
    if (wing > 0.01f) {
        float wingTop = waist + 0.05f + 0.3f * wing;
        for (float x : {-0.35f, 0.3f}) Box(g, {x, waist, back + 0.04f}, {x + 0.05f, wingTop, back + 0.1f}, 0.3f);
        Box(g, {-0.48f, wingTop, back}, {0.48f, wingTop + 0.04f, back + 0.16f}, 1);
    }
}
}  // namespace

MeshGeometry BuildMeshGeometry(const engine::Mesh& mesh) {
    MeshGeometry g;
    switch (mesh.shape) {
        case engine::MeshShape::Box: Box(g, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1); break;
        case engine::MeshShape::Cylinder: Cylinder(g, 24); break;
        case engine::MeshShape::Sphere: Sphere(g, 12, 20); break;
        case engine::MeshShape::Plane:
            Quad(g, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, 1);
            break;
        case engine::MeshShape::CarBody: CarBody(g, mesh); break;
        case engine::MeshShape::Custom: break;
    }
    return g;
}

}  // namespace backends
