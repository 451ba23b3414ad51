// Meshes the game builds itself: faces get the normal their winding gives, a mirrored
// copy keeps facing outwards, and the bounding radius holds every vertex.
#include <gtest/gtest.h>

#include "scenes/facet_builder.h"

namespace {
using engine::Vec3;

// Returns the normal stored in the vertex, not one worked out from the triangle, so the tests can
// hold the two against each other.
Vec3 Normal(const engine::MeshData& m, size_t vertex) {
    const auto& v = m.vertices[vertex];
    return {v.nx, v.ny, v.nz};
}

// The first two cases share their corners but ask for opposite directions. As listed, (0,0,1) x
// (1,0,1) gives (0,1,0), so the first order already fits and the second has to be turned round.
// The pentagon's listed order gives +x, so it has to be turned as well.
TEST(FacetBuilder, FacesTakeTheNormalOfTheirWindingAndFacingTurnsThemRound) {
    struct Case {
        const char* what;
        std::vector<Vec3> corners;
        Vec3 outward;
    } cases[] = {
        {"counter-clockwise from +y", {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, {0, 1, 0}},
        {"the same corners asked to face down", {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, {0, -1, 0}},
        {"a pentagon on a side", {{0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {0, 1, 2}, {0, 0, 2}}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fuelrun::FacetBuilder b;
        b.PolygonFacing(c.corners, c.outward);
        const engine::MeshData& m = b.data();
        // A polygon of n corners becomes n - 2 triangles: 6 indices for the squares, 9 for the
        // pentagon.
        ASSERT_EQ(m.indices.size(), (c.corners.size() - 2) * 3);
        for (size_t i = 0; i < m.vertices.size(); ++i) EXPECT_GT(engine::Dot(Normal(m, i), c.outward), 0.99f);
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const auto &a = m.vertices[m.indices[i]], &p = m.vertices[m.indices[i + 1]], &q = m.vertices[m.indices[i + 2]];
            Vec3 w = engine::Cross(Vec3{p.x - a.x, p.y - a.y, p.z - a.z}, Vec3{q.x - a.x, q.y - a.y, q.z - a.z});
            // The cross product is not normalised, so only its sign matters. A triangle without
            // area gives 0 and fails as well.
            EXPECT_GT(engine::Dot(w, c.outward), 0) << "triangle " << i / 3 << " winds against its normal";
        }
    }
}

TEST(FacetBuilder, AMirroredCopyStillFacesOutAndKeepsItsFinish) {
    fuelrun::FacetBuilder part;
    part.SetFinish({engine::Color::Rgb(200, 10, 10), 0, 0.5f, 0.6f, 1.0f, 1.0f});
    part.Box({0.2f, 0, 0}, {0.4f, 0.1f, 0.1f});
    fuelrun::FacetBuilder both;
    both.Append(part.data());
    // The mirrored copy has x negated and is then moved up by 1: the box from x 0.2 to 0.4 lands
    // at -0.4 to -0.2, with y from 1 to 1.1. Mirroring alone reverses the winding, so the triangle
    // order must be reversed too or the faces would look inwards.
    both.Append(part.data(), {0, 1, 0}, true);
    engine::MeshDataRef m = both.Take();
    ASSERT_EQ(m->vertices.size(), 2 * part.data().vertices.size());
    for (size_t i = 0; i < m->indices.size(); i += 3) {
        const auto &a = m->vertices[m->indices[i]], &p = m->vertices[m->indices[i + 1]], &q = m->vertices[m->indices[i + 2]];
        Vec3 w = engine::Cross(Vec3{p.x - a.x, p.y - a.y, p.z - a.z}, Vec3{q.x - a.x, q.y - a.y, q.z - a.z});
        // Each face of a box round its centre looks away from it.
        Vec3 centre = a.x > 0 ? Vec3{0.3f, 0.05f, 0.05f} : Vec3{-0.3f, 1.05f, 0.05f};
        Vec3 mid{(a.x + p.x + q.x) / 3, (a.y + p.y + q.y) / 3, (a.z + p.z + q.z) / 3};
        EXPECT_GT(engine::Dot(w, mid - centre), 0) << "triangle " << i / 3;
        EXPECT_GT(engine::Dot(Vec3{a.nx, a.ny, a.nz}, mid - centre), 0);
    }
    // The last vertex comes from the mirrored copy, the second one appended, so this shows that
    // the finish set on the part survives the mirroring.
    EXPECT_EQ(m->vertices.back().lamp, 1.0f);
    EXPECT_EQ(m->vertices.back().paint, 0.0f);
    float farthest = 0;
    for (const auto& v : m->vertices) farthest = std::max(farthest, Vec3(v.x, v.y, v.z).Length());
    // A sphere that holds a vertex at distance d from the origin needs a radius of at least d
    // minus the length of its centre. The loop below asks the stricter question for each vertex,
    // and 1e-5 allows for rounding.
    EXPECT_GE(m->radius + 1e-5f, farthest - m->centre.Length());
    for (const auto& v : m->vertices) EXPECT_LE(engine::Distance(Vec3(v.x, v.y, v.z), m->centre), m->radius + 1e-5f);
}

}  // namespace
