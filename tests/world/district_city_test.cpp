// The game's city of quarters: big enough for a chase that lasts, every quarter where
// the plan puts it, the station, workshop and tuning shop on forecourts off the
// lanes, and every road inside the crash barrier and reachable from the start.
#include <gtest/gtest.h>

#include <set>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/city_builder.h"
#include "scenes/play/city_districts.h"

namespace {
using engine::Vec3;
using fuelrun::District;

float RoadLength(const platform::RoadNetwork& roads) {
    float metres = 0;
    for (const platform::Lane& l : roads.lanes())
        if (!l.connector) metres += l.length;
    return metres;
}

struct GameCity {
    engine::Engine e;
    fuelrun::City city;
    fuelrun::CityPlan plan = fuelrun::PlanGameCity();
    GameCity() {
        engine::Log::SetEcho(false);
        fuelrun::CityOptions options;
        options.districts = true;
        city = fuelrun::BuildCity(e, options);
    }
};

GameCity& City() {
    static GameCity c;  // built once: every test here only reads it
    return c;
}

TEST(DistrictNames, EveryQuarterHasTheNameScriptsUseAndOthersAreRefused) {
    const struct {
        const char* name;
        bool known;
        District d;
    } rows[] = {
        {"centre", true, District::Centre},           {"waterfront", true, District::Waterfront},
        {"residential", true, District::Residential}, {"ring", true, District::Ring},
        {"Centre", false, District::Centre},          {"", false, District::Centre},
        {"docks", false, District::Centre},
    };
    for (const auto& r : rows) {
        District d = District::Ring;
        EXPECT_EQ(fuelrun::DistrictFromName(r.name, d), r.known) << r.name;
        if (r.known) {
            EXPECT_EQ(d, r.d) << r.name;
            EXPECT_STREQ(fuelrun::DistrictName(d), r.name);
        }
    }
}

TEST(DistrictCity, HasOverFourTimesTheSmallTownsRoadsInEveryQuarter) {
    engine::Engine small;
    engine::Log::SetEcho(false);
    fuelrun::City town = fuelrun::BuildCity(small, {});
    EXPECT_GE(RoadLength(*City().city.roads), 4 * RoadLength(*town.roads));
    std::set<District> quarters(City().plan.blocks.begin(), City().plan.blocks.end());
    EXPECT_EQ(quarters.size(), 3u) << "centre, waterfront and residential blocks";
    // The centre's blocks are the smallest, the docks' the longest.
    const fuelrun::CityPlan& p = City().plan;
    EXPECT_LT(p.BlockSize(8, 6).z, p.BlockSize(8, 1).z);
    EXPECT_LT(p.BlockSize(8, 6).x, p.BlockSize(1, 6).x);
}

TEST(DistrictCity, EachPointLiesInTheQuarterThePlanPutsThere) {
    const fuelrun::CityPlan& p = City().plan;
    const struct {
        Vec3 at;
        District want;
        const char* where;
    } rows[] = {
        {p.BlockCentre(8, 6), District::Centre, "a centre block"},
        {p.BlockCentre(8, 1), District::Waterfront, "a dock block"},
        {p.BlockCentre(1, 6), District::Residential, "a western house block"},
        {p.BlockCentre(8, 11), District::Residential, "a northern house block"},
        {p.grid.JunctionAt(0, 6), District::Ring, "on the ring road's west side"},
        {p.grid.JunctionAt(7, p.grid.JunctionsZ() - 1) + Vec3{0, 0, 8}, District::Ring, "the ring's north pavement"},
        {p.Hi() + Vec3{50, 0, 50}, District::Ring, "past the barrier"},
    };
    for (const auto& r : rows) EXPECT_EQ(p.At(r.at), r.want) << r.where;
}

TEST(DistrictCity, StationWorkshopAndTuningShopStandOffTheLanesOnOpenGround) {
    GameCity& c = City();
    for (const char* name : {fuelrun::kGasStationSite, fuelrun::kRepairSite, fuelrun::kTuningSite}) {
        engine::GameObject* site = c.e.FindAny(name);
        ASSERT_NE(site, nullptr) << name;
        Vec3 at = site->transform().position();
        EXPECT_GT(c.city.roads->Nearest(at).distance, 6) << name << " should be off the traffic lanes";
        EXPECT_LT(c.city.roads->Nearest(at).distance, 14) << name << " should be beside a road";
        // No building on the forecourt: a car drives in from the road.
        for (engine::GameObject* b : c.city.buildings) {
            Vec3 half = b->transform().localScale * 0.5f, centre = b->transform().position();
            bool over = std::abs(centre.x - at.x) < half.x + 6 && std::abs(centre.z - at.z) < half.z + 6;
            EXPECT_FALSE(over) << name << " has " << b->name() << " on it";
        }
    }
    EXPECT_LT(c.city.roads->Nearest(c.city.startMarker->transform().position()).distance, 0.1f);
}

TEST(DistrictCity, EveryRoadLiesInsideTheBarrierAndTheStartReachesIt) {
    GameCity& c = City();
    const Vec3 lo = c.plan.Lo(), hi = c.plan.Hi();
    Vec3 from = c.city.startMarker->transform().position(), heading = c.city.startMarker->transform().forward();
    std::vector<Vec3> route;
    int checked = 0;
    for (int i = 0; i < c.city.roads->laneCount(); i += 17) {
        const platform::Lane& l = c.city.roads->lane(i);
        for (const Vec3& q : l.points) {
            EXPECT_GT(q.x, lo.x);
            EXPECT_LT(q.x, hi.x);
            EXPECT_GT(q.z, lo.z);
            EXPECT_LT(q.z, hi.z);
        }
        if (l.connector) continue;
        ++checked;
        EXPECT_TRUE(c.city.roads->FindRoute(from, heading, l.points[1], route)) << "lane " << i;
    }
    EXPECT_GT(checked, 20);
    // The barrier stands all round, just past the outer kerbs.
    int barriers = 0;
    for (auto& o : c.e.objects())
        if (o->name() == "Barrier" && o->GetComponent<engine::BoxCollider>()) ++barriers;
    EXPECT_EQ(barriers, 4);
}

// A pickup can be put 150-450 m away by road from anywhere in town, the corners too.
TEST(DistrictCity, APickupPlaceLiesWithinReachByRoadFromEveryQuarter) {
    const fuelrun::CityPlan& p = City().plan;
    for (Vec3 from : {p.BlockCentre(0, 0), p.BlockCentre(12, 12), p.BlockCentre(6, 6), p.BlockCentre(12, 0)}) {
        platform::LanePosition at = City().city.roads->Nearest(from);
        Vec3 dir, on = City().city.roads->PointAt(at.lane, at.s, &dir);
        for (float share : {0.0f, 0.5f, 0.99f}) {
            Vec3 out;
            ASSERT_TRUE(City().city.roads->PlaceByRoad(on, dir, 150, 450, share, out));
            float straight = Distance(out, on);
            EXPECT_LE(straight, 450.5f);
        }
    }
}

}  // namespace

namespace {

// Far off, the city is drawn from cheaper builds of the same places: the buildings as
// plain boxes, the furniture and garden trees with fewer sides; what stands near is
// drawn whole.
TEST(DistrictCity, FarBlocksAreCheaperBuildsOfTheSameBuildingsInTheSamePlaces) {
    int cheaper = 0;
    size_t near = 0, far = 0;
    for (auto& o : City().e.objects()) {
        auto* r = o->GetComponent<engine::MeshRenderer>();
        if (!r || o->name().rfind("CityBuildings_", 0) != 0 || !r->mesh.distantData) continue;
        ++cheaper;
        near += r->mesh.data->indices.size();
        far += r->mesh.distantData->indices.size();
        EXPECT_NEAR(r->mesh.distantData->radius, r->mesh.data->radius, r->mesh.data->radius * 0.15f) << o->name();
        EXPECT_GT(r->mesh.distantBelowPixels, 0) << o->name();
    }
    EXPECT_GT(cheaper, 100) << "nearly every block's buildings should have a far build";
    EXPECT_LT(far, near / 2) << "the far builds should cost well under half the triangles";
}

}  // namespace

namespace {

// Nothing a car hits stands on a road or its pavements: every lane, sampled every two
// metres, keeps clear of every collider of the city but the ground and the barrier.
// A building is solid from the ground up: no gap under its walls that a car (or the
// camera following it) drives into.
TEST(DistrictCity, EveryBuildingIsSolidDownToTheGround) {
    GameCity& c = City();
    ASSERT_GT(c.city.buildings.size(), 100u);
    for (engine::GameObject* b : c.city.buildings) {
        float bottom = b->transform().position().y - b->transform().localScale.y * 0.5f;
        EXPECT_LT(bottom, 0.3f) << b->name() << " at " << b->transform().position().x << ", "
                                << b->transform().position().z << " floats " << bottom << " m up";
    }
}

TEST(DistrictCity, NothingSolidStandsOnAnyLane) {
    GameCity& c = City();
    struct Box {
        Vec3 lo, hi;
        std::string name;
    };
    std::vector<Box> solids;
    for (auto& o : c.e.objects()) {
        if (!o->GetComponent<engine::BoxCollider>() || o->name() == "Ground" || o->name() == "Barrier") continue;
        Vec3 half = o->transform().localScale * 0.5f, at = o->transform().position();
        solids.push_back({at - half, at + half, o->name()});
    }
    ASSERT_GT(solids.size(), 500u);
    int sampled = 0;
    for (int i = 0; i < c.city.roads->laneCount(); ++i) {
        const platform::Lane& l = c.city.roads->lane(i);
        // From a road lane's middle over the kerb and the pavement; a turn through a
        // junction cuts the corner, but by less than half a lane.
        const float clear = l.connector ? 2.5f : 5.0f;
        for (float s = 0; s <= l.length; s += 2, ++sampled) {
            Vec3 p = c.city.roads->PointAt(i, s);
            for (const Box& b : solids)
                ASSERT_FALSE(p.x > b.lo.x - clear && p.x < b.hi.x + clear && p.z > b.lo.z - clear && p.z < b.hi.z + clear)
                    << b.name << " stands on lane " << i << " at " << p.x << ", " << p.z;
        }
    }
    EXPECT_GT(sampled, 10000);
}

}  // namespace
