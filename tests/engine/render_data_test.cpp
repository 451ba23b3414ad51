// The engine's drawing data that the renderer trusts: merged meshes and the particle
// field.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/mesh_data.h"
#include "engine/render/particle_field.h"

namespace {
using engine::Vec3;

TEST(MeshBuilder, BoxFacesOutwardsAndCountsWholeWindowBays) {
    engine::MeshBuilder b;
    Vec3 lo{-5, 0, -3}, hi{7, 12, 3};
    b.Box(lo, hi, {}, {}, 2.5f, 3.0f);
    auto mesh = b.Take();
    ASSERT_EQ(mesh->indices.size(), 5u * 6u);  // four walls and a roof, no floor
    Vec3 mid = (lo + hi) * 0.5f;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto& a = mesh->vertices[mesh->indices[i]];
        const auto& c = mesh->vertices[mesh->indices[i + 1]];
        const auto& d = mesh->vertices[mesh->indices[i + 2]];
        Vec3 pa{a.x, a.y, a.z}, pc{c.x, c.y, c.z}, pd{d.x, d.y, d.z};
        Vec3 winding = engine::Cross(pc - pa, pd - pa);
        Vec3 out = (pa + pc + pd) / 3 - mid;
        EXPECT_GT(engine::Dot(winding, out), 0) << "triangle " << i / 3 << " faces inwards";
        EXPECT_GT(engine::Dot(Vec3{a.nx, a.ny, a.nz}, out), 0);
    }
    // On the walls u runs over whole bays (12 m at about 2.5 m is 5) and v over storeys.
    for (const auto& v : mesh->vertices) {
        if (v.ny > 0.5f) continue;
        EXPECT_FLOAT_EQ(v.u, std::round(v.u));
        EXPECT_TRUE(v.v == 0 || std::abs(v.v - 4.0f) < 1e-4f) << v.v;
    }
    EXPECT_NEAR(mesh->radius, engine::Distance(mid, hi), 1e-3);
    EXPECT_TRUE(b.empty());  // taken: the builder starts afresh
}

// Two buildings in different squares and a sloped face: every triangle is kept once,
// the parts cover the indices end to end, and a part that claims a facing has only
// triangles that face that way, in front of its back offset.
TEST(MeshBuilder, PartsKeepEveryTriangleAndFaceOneWay) {
    engine::MeshBuilder b;
    b.Box({0, 0, 0}, {8, 10, 8}, {}, {});
    b.Box({25, 0, 2}, {30, 6, 9}, {}, {});
    b.Quad({0, 0, 20}, {4, 0, 20}, {4, 3, 23}, {0, 3, 23}, {});  // leans back: faces no axis
    auto whole = b.Take();
    b.Box({0, 0, 0}, {8, 10, 8}, {}, {});
    b.Box({25, 0, 2}, {30, 6, 9}, {}, {});
    b.Quad({0, 0, 20}, {4, 0, 20}, {4, 3, 23}, {0, 3, 23}, {});
    auto parted = b.TakeInParts(20);
    ASSERT_TRUE(whole->parts.empty());
    ASSERT_FALSE(parted->parts.empty());

    using Tri = std::array<uint32_t, 3>;
    auto triangles = [](const engine::MeshData& m) {
        std::vector<Tri> t;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) t.push_back({m.indices[i], m.indices[i + 1], m.indices[i + 2]});
        std::sort(t.begin(), t.end());
        return t;
    };
    EXPECT_EQ(triangles(*parted), triangles(*whole));

    uint32_t next = 0;
    int mixed = 0;
    for (const engine::MeshPart& p : parted->parts) {
        EXPECT_EQ(p.firstIndex, next);
        next += p.indexCount;
        const bool facing = engine::Dot(p.facing, p.facing) > 0;
        mixed += !facing;
        for (uint32_t i = p.firstIndex; i < p.firstIndex + p.indexCount; i += 3) {
            Vec3 c[3];
            for (int k = 0; k < 3; ++k) {
                const auto& v = parted->vertices[parted->indices[i + k]];
                c[k] = {v.x, v.y, v.z};
                for (float d : {c[k].x - p.centre.x - p.halfSize.x, p.centre.x - p.halfSize.x - c[k].x,
                                c[k].y - p.centre.y - p.halfSize.y, p.centre.y - p.halfSize.y - c[k].y,
                                c[k].z - p.centre.z - p.halfSize.z, p.centre.z - p.halfSize.z - c[k].z})
                    EXPECT_LE(d, 1e-4f) << "a corner outside its part's box";
                if (facing) {
                    EXPECT_GE(engine::Dot(p.facing, c[k]), p.backOffset - 1e-4f);
                }
            }
            if (facing) {
                Vec3 n = engine::Cross(c[1] - c[0], c[2] - c[0]);
                EXPECT_GT(engine::Dot(n, p.facing), 0.999f * n.Length());
            }
        }
    }
    EXPECT_EQ(next, parted->indices.size());
    EXPECT_EQ(mixed, 1);  // the sloped face; every wall and roof faces an axis
    // Two squares of buildings, each with four walls and a roof.
    EXPECT_EQ(parted->parts.size(), 2u * 5u + 1u);
}

TEST(ParticleField, ParticlesMoveAgeAndGoAfterTheirLife) {
    engine::ParticleField field;
    engine::Particle p;
    p.velocity = {2, 0, 0};
    p.rise = 1;
    p.grow = 0.5f;
    p.life = 1;
    field.Emit(p);
    field.Advance(0.5f);
    ASSERT_EQ(field.particles().size(), 1u);
    EXPECT_NEAR(field.particles()[0].position.x, 1.0f, 1e-4);
    EXPECT_GT(field.particles()[0].position.y, 0);
    EXPECT_NEAR(field.particles()[0].size, 0.75f, 1e-4);
    field.Advance(0);  // paused: nothing changes
    EXPECT_NEAR(field.particles()[0].age, 0.5f, 1e-5);
    field.Advance(0.6f);
    EXPECT_TRUE(field.particles().empty());
}

TEST(ParticleField, FullFieldsDropTheOldestAndMarksFade) {
    engine::ParticleField field;
    field.capacity = 3;
    for (int i = 0; i < 5; ++i) {
        engine::Particle p;
        p.position.x = static_cast<float>(i);
        field.Emit(p);
    }
    ASSERT_EQ(field.particles().size(), 3u);
    EXPECT_EQ(field.particles().front().position.x, 2);

    field.markLife = 10;
    field.AddMark({0, 0, 0}, {0, 0, 1}, 0.3f);
    field.Advance(6);
    field.AddMark({0, 0, 1}, {0, 0, 2}, 0.3f);
    field.Advance(5);  // the first is 11 s old, the second 5 s
    ASSERT_EQ(field.marks().size(), 1u);
    EXPECT_EQ(field.marks().front().from.z, 1);
    EXPECT_TRUE(field.particles().empty());  // they lived a second
    field.capacity = 0;
    field.Emit({});  // a field switched off takes nothing
    EXPECT_TRUE(field.particles().empty());
}

}  // namespace
