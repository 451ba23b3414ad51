// The 3D shapes and the view test the renderer relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "backends/gl/mesh_geometry.h"
#include "backends/gl/render_quality.h"
#include "backends/gl/view_frustum.h"
#include "backends/gl/visible_parts.h"
#include "engine/render/mesh_data.h"
#include "engine/engine.h"

namespace {
using engine::MeshShape;
using engine::Vec3;

// The top of the shape within a slice along its length (z from front +0.5 to back -0.5).
float Highest(const backends::MeshGeometry& g, float zMin, float zMax) {
    float top = -1;
    for (auto& v : g.vertices)
        if (v.z >= zMin && v.z <= zMax) top = std::max(top, v.y);
    return top;
}

TEST(MeshGeometry, EveryShapeFitsItsUnitBoundAndFacesOutwards) {
    for (MeshShape shape : {MeshShape::Box, MeshShape::Cylinder, MeshShape::Sphere, MeshShape::Plane, MeshShape::CarBody}) {
        engine::Mesh mesh{shape, 0, {0.5f, 0.5f, 0.5f, 1.0f}};
        auto g = backends::BuildMeshGeometry(mesh);
        ASSERT_FALSE(g.vertices.empty());
        ASSERT_EQ(g.vertices.size() % 3, 0u);
        for (auto& v : g.vertices) {
            EXPECT_LE(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), backends::kUnitShapeRadius + 0.02f);
            EXPECT_NEAR(std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz), 1, 1e-3);
        }
        if (shape == MeshShape::CarBody || shape == MeshShape::Plane) continue;
        // Convex shapes round the origin: each triangle's normal points away from it.
        for (size_t i = 0; i < g.vertices.size(); i += 3) {
            auto& a = g.vertices[i];
            float cx = (a.x + g.vertices[i + 1].x + g.vertices[i + 2].x) / 3;
            float cy = (a.y + g.vertices[i + 1].y + g.vertices[i + 2].y) / 3;
            float cz = (a.z + g.vertices[i + 1].z + g.vertices[i + 2].z) / 3;
            engine::Vec3 winding = engine::Cross(
                engine::Vec3{g.vertices[i + 1].x - a.x, g.vertices[i + 1].y - a.y, g.vertices[i + 1].z - a.z},
                engine::Vec3{g.vertices[i + 2].x - a.x, g.vertices[i + 2].y - a.y, g.vertices[i + 2].z - a.z});
            EXPECT_GT(engine::Dot(winding, {cx, cy, cz}), 0) << "shape " << int(shape) << " triangle " << i / 3;
        }
    }
}

TEST(MeshGeometry, CarBodyParametersChangeTheShape) {
    auto body = [](std::array<float, 4> p) { return backends::BuildMeshGeometry({MeshShape::CarBody, 0, p}); };
    auto saloon = body({0.5f, 0.5f, 0.5f, 0.0f});
    auto longBonnet = body({0.5f, 0.5f, 1.0f, 0.0f});
    auto low = body({0.5f, 0.0f, 0.5f, 0.0f});
    auto winged = body({0.5f, 0.5f, 0.5f, 1.0f});
    // A longer bonnet pushes the cabin back: the front stays low further back.
    EXPECT_GT(Highest(saloon, 0.0f, 0.2f), Highest(longBonnet, 0.0f, 0.2f));
    // A smaller cabin share leaves more of the height to the body: a higher bonnet.
    EXPECT_GT(Highest(low, 0.4f, 0.5f), Highest(saloon, 0.4f, 0.5f));
    // The wing adds parts at the tail.
    EXPECT_GT(winged.vertices.size(), saloon.vertices.size());
    EXPECT_GT(Highest(winged, -0.5f, -0.4f), Highest(saloon, -0.5f, -0.4f));
}

TEST(MeshGeometry, CarBodyVariantsHaveTheirOwnSilhouettes) {
    auto style = [](int variant) {
        return backends::BuildMeshGeometry({MeshShape::CarBody, variant, {0.3f, 0.5f, 0.5f, 0.0f}});
    };
    auto saloon = style(0), hatch = style(1), sports = style(2);
    EXPECT_GT(Highest(hatch, -0.45f, -0.3f), Highest(saloon, -0.45f, -0.3f));  // roof runs to the tail
    EXPECT_LT(Highest(sports, 0.45f, 0.5f), Highest(saloon, 0.45f, 0.5f));     // lower nose
    EXPECT_EQ(style(3).vertices.size(), saloon.vertices.size());               // variants repeat
}

TEST(ViewFrustum, SeesWhatIsAheadWithinReach) {
    engine::Engine e;
    auto* cam = e.CreateObject("Camera")->AddComponent<engine::Camera>();
    cam->transform().localPosition = {0, 2, 0};
    cam->farClip = 500;
    auto f = backends::ViewFrustum::For(*cam, 16.0f / 9, 200);
    EXPECT_TRUE(f.Sees({0, 2, 50}, 1));     // straight ahead
    EXPECT_FALSE(f.Sees({0, 2, -50}, 1));   // behind
    EXPECT_FALSE(f.Sees({0, 2, 250}, 1));   // past the draw distance
    EXPECT_FALSE(f.Sees({200, 2, 20}, 1));  // far off to the side
    EXPECT_TRUE(f.Sees({0, 2, -1}, 2));     // a big object round the camera
    cam->transform().localRotation = engine::Quat::Euler(0, 90, 0);  // now facing +x
    auto turned = backends::ViewFrustum::For(*cam, 16.0f / 9, 200);
    EXPECT_TRUE(turned.Sees({50, 2, 0}, 1));
    EXPECT_FALSE(turned.Sees({0, 2, 50}, 1));
}

TEST(ViewFrustum, BoxesAreTighterThanTheirSpheres) {
    engine::Engine e;
    auto* cam = e.CreateObject("Camera")->AddComponent<engine::Camera>();
    cam->transform().localPosition = {0, 2, 0};
    auto f = backends::ViewFrustum::For(*cam, 16.0f / 9, 200);
    // A row of street furniture 100 m long, just behind the camera: its sphere reaches
    // ahead of the camera, the row itself does not.
    EXPECT_TRUE(f.Sees({0, 1, -6}, 50));
    EXPECT_FALSE(f.SeesBox({0, 1, -6}, {50, 1, 1}));
    EXPECT_TRUE(f.SeesBox({0, 1, 30}, {50, 1, 1}));
}

// A building ahead of a camera standing in the street: the view draws its near wall
// only; the one behind the camera not at all.
TEST(VisibleParts, LeavesOutWhatIsOffScreenOrShowsItsBack) {
    engine::MeshBuilder b;
    b.Box({2, 0, 40}, {12, 12, 50}, {}, {});    // ahead, each in a square of its own
    b.Box({2, 0, -50}, {12, 12, -40}, {}, {});  // behind
    auto mesh = b.TakeInParts(30);
    engine::Engine e;
    auto* cam = e.CreateObject("Camera")->AddComponent<engine::Camera>();
    cam->transform().localPosition = {7, 2, 0};
    auto f = backends::ViewFrustum::For(*cam, 16.0f / 9, 200);
    const glm::vec3 eye(7, 2, 0);
    auto facingOf = [&](const backends::IndexRun& r) {
        const auto& v = mesh->vertices[mesh->indices[r.first]];
        return Vec3{v.nx, v.ny, v.nz};
    };

    std::vector<backends::IndexRun> runs;
    ASSERT_EQ(backends::VisibleRuns(mesh->parts, glm::mat4(1), f, &eye, runs), 1);
    EXPECT_EQ(runs[0].count, 6u);  // one wall: two triangles
    EXPECT_EQ(facingOf(runs[0]), (Vec3{0, 0, -1}));

    // Along parallel lines every face may turn to the view: the whole building ahead,
    // in one run (its parts lie next to each other).
    runs.clear();
    ASSERT_EQ(backends::VisibleRuns(mesh->parts, glm::mat4(1), f, nullptr, runs), 1);
    EXPECT_EQ(runs[0].count, 5u * 6u);

    // A mirroring model turns the faces inside out: they are all kept.
    runs.clear();
    backends::VisibleRuns(mesh->parts, glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)), f, &eye, runs);
    uint32_t kept = 0;
    for (const auto& r : runs) kept += r.count;
    EXPECT_EQ(kept, 5u * 6u);

    // Turned round, the camera sees the other building's near wall instead.
    cam->transform().localRotation = engine::Quat::Euler(0, 180, 0);
    auto back = backends::ViewFrustum::For(*cam, 16.0f / 9, 200);
    runs.clear();
    ASSERT_EQ(backends::VisibleRuns(mesh->parts, glm::mat4(1), back, &eye, runs), 1);
    EXPECT_EQ(facingOf(runs[0]), (Vec3{0, 0, 1}));
}

TEST(RenderQuality, HigherLevelsCostMore) {
    auto low = backends::QualityForLevel(0), mid = backends::QualityForLevel(1), high = backends::QualityForLevel(2);
    EXPECT_EQ(low.shadowMapSize, 0);
    EXPECT_GT(mid.shadowMapSize, 0);
    EXPECT_GT(high.shadowMapSize, mid.shadowMapSize);
    EXPECT_LT(low.renderScale, mid.renderScale);
    EXPECT_LT(mid.renderScale, high.renderScale);
    EXPECT_LT(low.drawDistance, mid.drawDistance);
    EXPECT_LT(mid.drawDistance, high.drawDistance);
}

}  // namespace
