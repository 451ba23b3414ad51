// The drawn city: merged into a few dozen meshes, everything a car could drive into
// kept off the roadway, and every building drawn where its collider stands.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/city_builder.h"

namespace {
using engine::Vec3;

struct DrawnCity {
    engine::Engine e;
    fuelrun::City city;
    std::vector<engine::MeshRenderer*> meshes;
    DrawnCity() {
        engine::Log::SetEcho(false);
        city = fuelrun::BuildCity(e, {});
        for (auto& o : e.objects())
            if (auto* r = o->GetComponent<engine::MeshRenderer>()) meshes.push_back(r);
    }
};

TEST(CityLook, TheTownIsAFewStaticMeshesABlockThatCastShadowsWhereTheyStandUp) {
    DrawnCity c;
    const platform::RoadGrid grid;
    const size_t blocks = static_cast<size_t>(grid.blocksX * grid.blocksZ);
    EXPECT_GT(c.meshes.size(), 5u);
    // A block's buildings, street and signs and the furniture of each of its four
    // pavements, and the town's ground and walls.
    EXPECT_LE(c.meshes.size(), 7 * blocks + 2) << "the city should be merged, not one draw per box";
    for (auto* r : c.meshes) {
        ASSERT_EQ(r->mesh.shape, engine::MeshShape::Custom) << r->gameObject().name();
        ASSERT_TRUE(r->mesh.data);
        EXPECT_TRUE(r->staticGeometry) << r->gameObject().name();
        bool flat = true;
        for (const auto& v : r->mesh.data->vertices) flat &= v.y < 0.2f;
        // Flat ground casts nothing; everything standing up does.
        EXPECT_EQ(r->castShadows, !flat) << r->gameObject().name();
    }
}

// Far off, each pavement's furniture is drawn from a cheaper build of the same things in
// the same places: fewer triangles, the same extent.
TEST(CityLook, FurnitureHasAFarBuildOfTheSameThingsForFewerTriangles) {
    DrawnCity c;
    int props = 0;
    for (auto* r : c.meshes) {
        if (r->gameObject().name().rfind("CityProps_", 0) != 0) continue;
        ++props;
        const auto& near = *r->mesh.data;
        ASSERT_TRUE(r->mesh.distantData) << r->gameObject().name();
        const auto& far = *r->mesh.distantData;
        EXPECT_GT(r->mesh.distantBelowPixels, 0);
        EXPECT_LT(far.indices.size(), near.indices.size() * 7 / 10) << r->gameObject().name();
        EXPECT_LT(engine::Distance(far.centre, near.centre), 1.0f) << r->gameObject().name();
        EXPECT_NEAR(far.radius, near.radius, near.radius * 0.1f) << r->gameObject().name();
    }
    EXPECT_GT(props, 0);
}

TEST(CityLook, NothingStandsInTheRoadway) {
    DrawnCity c;
    const platform::RoadGrid g;  // the city's default grid
    auto inRoadway = [&](float along, float origin) {
        float rel = along - origin;
        float nearest = std::round(rel / g.Pitch()) * g.Pitch();
        return std::abs(rel - nearest) < g.roadWidth * 0.5f - 0.05f;
    };
    int checked = 0;
    for (auto* r : c.meshes)
        for (const auto& v : r->mesh.data->vertices) {
            // Up to roof height of a car: anything there would be driven into.
            if (v.y < 0.2f || v.y > 2.5f) continue;
            ++checked;
            bool onRoad = inRoadway(v.x, g.origin.x) || inRoadway(v.z, g.origin.z);
            bool inTown = v.x > g.origin.x && v.z > g.origin.z && v.x < g.origin.x + g.Pitch() * g.blocksX &&
                          v.z < g.origin.z + g.Pitch() * g.blocksZ;
            EXPECT_FALSE(onRoad && inTown) << r->gameObject().name() << " at " << v.x << ", " << v.y << ", " << v.z;
            if (onRoad && inTown) return;
        }
    EXPECT_GT(checked, 1000);
}

TEST(CityLook, EveryBuildingColliderHasDrawnWallsAroundIt) {
    DrawnCity c;
    for (auto* b : c.city.buildings) {
        Vec3 centre = b->transform().localPosition, half = b->transform().localScale * 0.5f;
        int corners = 0;
        for (auto* r : c.meshes)
            for (const auto& v : r->mesh.data->vertices)
                if (std::abs(std::abs(v.x - centre.x) - half.x) < 0.01f &&
                    std::abs(std::abs(v.z - centre.z) - half.z) < 0.01f)
                    ++corners;
        EXPECT_GE(corners, 8) << "building at " << centre.x << ", " << centre.z << " is not drawn";
    }
}

}  // namespace
