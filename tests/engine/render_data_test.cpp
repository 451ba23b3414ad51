// The engine's drawing data that the renderer trusts: merged meshes and the particle
// field.
#include <gtest/gtest.h>

#include <cmath>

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
