// How the police and the autopilot drive: which corners of a route they brake for,
// closing on a car ahead on a long straight, and getting going again when stuck.
#include <cmath>
#include <functional>

#include "engine/physics/rigidbody.h"
#include "platform/traffic/lane_autopilot.h"
#include "platform/traffic/route_steering.h"
#include "scenes/drive_rig.h"
#include "vehicle_fixture.h"

using engine::Vec3;

namespace {

// A route heading +z from the origin: `straight` metres, then (if turn) a right-angle
// turn to +x drawn as a bend of short segments, then on; last the hop to a car
// standing `hop` metres beside the lane's end.
std::vector<Vec3> Route(float straight, bool turn, float hop) {
    std::vector<Vec3> r;
    for (float z = 0; z <= straight; z += 10) r.push_back({0, 0, z});
    Vec3 end{0, 0, straight};
    if (turn) {
        for (int i = 1; i <= 6; ++i) {
            float a = i / 6.0f * 1.5708f;
            r.push_back({4 - 4 * std::cos(a), 0, straight + 4 * std::sin(a)});
        }
        for (float x = 14; x <= 84; x += 10) r.push_back({x, 0, straight + 4});
        end = r.back();
    }
    r.push_back(end + Vec3{hop, 0, 2});
    return r;
}

TEST(RouteSteering, BrakesForRealCornersOnlyAndInTime) {
    platform::RouteSteering steering;
    steering.cornerSpeed = 30;
    const float top = 95;
    struct Case {
        const char* what;
        std::vector<Vec3> route;
        bool withLastHop;  // the last hop counted as part of the road
        float atLeast, atMost;
    };
    const Case cases[] = {
        {"a straight ending in a sideways hop to the car", Route(20, false, 3), false, top, top},
        {"a right angle far ahead", Route(150, true, 0), false, top, top},
        {"a right angle 40 m ahead", Route(40, true, 0), false, 60, 85},
        {"a right angle under the car", Route(0, true, 0), false, 24, 36},
        // The fault it mends: counted as road, the hop is a sharp corner a car never reaches.
        {"the same straight, its hop taken for a corner", Route(20, false, 3), true, 0, 80},
    };
    for (const Case& c : cases) {
        steering.Restart();
        size_t end = c.withLastHop ? c.route.size() : c.route.size() - 1;
        float v = steering.CornerSpeed(c.route, end, {0, 0, 0}, top);
        EXPECT_GE(v, c.atLeast) << c.what;
        EXPECT_LE(v, c.atMost) << c.what;
    }
}

// The drive rig's city with the player and the police, no traffic (the fixture's own
// flat ground lies level with the city's).
class PoliceDriving : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        fuelrun::DriveRigPlan plan;
        plan.trafficCars = 0;
        rig = fuelrun::BuildDriveRig(engine, plan);
        engine.RunFrames(5, 0.02f);
    }
    void Put(platform::VehicleController& car, Vec3 at, Vec3 dir, float kmh = 0) {
        car.transform().SetPosition(at + Vec3{0, 0.4f, 0});
        car.transform().SetRotation(engine::LookRotation(dir));
        car.rigidbody()->SetVelocity(dir * (kmh / 3.6f));
        car.rigidbody()->SetAngularVelocity({});
    }
    // The first lane of the city's edge road along +x: a straight of the whole town.
    Vec3 EdgeRoad(float x) const {
        const platform::Lane& l = rig.city.roads->lane(0);
        return l.points.front() + Vec3{x, 0, 0};
    }
    float Gap() const {
        Vec3 d = rig.player->transform().position() - rig.police->transform().position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
    fuelrun::DriveRig rig;
};

TEST_F(PoliceDriving, ClosesOnACarAheadOnALongStraight) {
    engine::GameObject* end = engine.CreateObject("FarEnd");
    end->transform().localPosition = EdgeRoad(400);
    auto* pilot = rig.player->gameObject().AddComponent<platform::LaneAutopilot>();
    pilot->topSpeed = 60;
    pilot->target = [end] { return end; };
    Put(*rig.player, EdgeRoad(90), {1, 0, 0}, 60);
    Put(*rig.police, EdgeRoad(36), {1, 0, 0}, 60);
    float fastest = 0, gapAfter6s = 0;
    for (int step = 0; step < 400 && Gap() > 12; ++step) {
        engine.RunFrames(1, 0.02f);
        fastest = std::max(fastest, rig.police->speedKmh());
        if (step == 300) gapAfter6s = Gap();
    }
    EXPECT_LT(Gap(), 12) << "after 8 s; 6 s in it was " << gapAfter6s << " m";
    EXPECT_GT(fastest, 85) << "the police held back on an open straight";
}

// Stuck police get going again within 5 s, and then reach the standing player.
TEST_F(PoliceDriving, StuckPoliceGetGoingAgainWithinFiveSeconds) {
    const fuelrun::City& city = rig.city;
    // A building's face towards -z, and the road before it, in the middle of town.
    engine::GameObject* building = city.buildings.front();
    for (engine::GameObject* b : city.buildings)
        if (Distance(b->transform().position(), city.centre) < Distance(building->transform().position(), city.centre))
            building = b;
    Vec3 c = building->transform().position(), size = building->transform().localScale;
    Vec3 face{c.x, 0, c.z - size.z / 2};
    platform::LanePosition road = city.roads->Nearest(face - Vec3{0, 0, 6});
    Vec3 roadDir;
    Vec3 roadAt = city.roads->PointAt(road.lane, road.s, &roadDir);
    // A wreck in the lane: heavy and held still, as a crashed car stands.
    auto wreckAt = [&](Vec3 at) {
        engine::GameObject* wreck = engine.CreateObject("Wreck");
        wreck->transform().localPosition = at + Vec3{0, 0.8f, 0};
        wreck->AddComponent<engine::BoxCollider>()->size = {2.2f, 1.6f, 4.5f};
        wreck->transform().SetRotation(engine::LookRotation(roadDir));
    };
    struct Case {
        const char* what;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"nose against a building",
         [&] { Put(*rig.police, face - Vec3{0, 0, 2.6f}, {0, 0, 1}); }},
        {"turned over on the road",
         [&] {
             Put(*rig.police, roadAt, roadDir);
             rig.police->transform().SetRotation(engine::Quat::AxisAngle(roadDir, 180) *
                                                 engine::LookRotation(roadDir));
         }},
        {"against a car in its lane",
         [&] {
             wreckAt(roadAt + roadDir * 6.5f);
             Put(*rig.police, roadAt, roadDir);
         }},
        {"outside the city wall",
         [&] { Put(*rig.police, city.centre + Vec3{city.size / 2 + 20, 0, 0}, {-1, 0, 0}); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The player stands on a road well away.
        platform::LanePosition away = city.roads->Nearest(roadAt + Vec3{50, 0, 50});
        Vec3 awayDir;
        Vec3 awayAt = city.roads->PointAt(away.lane, away.s, &awayDir);
        Put(*rig.player, awayAt, awayDir);
        k.place();
        engine.RunFrames(250, 0.02f);
        Vec3 up = rig.police->transform().up();
        platform::LanePosition near = city.roads->Nearest(rig.police->transform().position());
        EXPECT_GT(up.y, 0.9f) << "not on its wheels after 5 s";
        EXPECT_LT(near.distance, 6) << "not back on the road after 5 s";
        bool caught = false;
        for (int step = 0; step < 1500 && !caught; ++step) {
            engine.RunFrames(1, 0.02f);
            caught = Gap() < 12;
        }
        EXPECT_TRUE(caught) << "never reached the player";
        for (auto& o : engine.objects())
            if (o->name() == "Wreck") engine.Destroy(o.get());
        engine.RunFrames(1, 0.02f);
    }
}

// Where the chase puts its next pickup: 150-450 m by road from the car, ahead of it.
TEST_F(PoliceDriving, PlacesByRoadLieBetweenTheDistancesAsked) {
    const platform::RoadNetwork& roads = *rig.city.roads;
    for (int lane : {0, 40, 95}) {
        Vec3 dir;
        Vec3 from = roads.PointAt(lane, 5, &dir);
        for (float share : {0.0f, 0.3f, 0.6f, 0.99f}) {
            Vec3 at;
            ASSERT_TRUE(roads.PlaceByRoad(from, dir, 150, 450, share, at));
            std::vector<Vec3> route;
            ASSERT_TRUE(roads.FindRoute(from, dir, at, route));
            float length = 0;
            for (size_t i = 1; i < route.size(); ++i) length += Distance(route[i - 1], route[i]);
            EXPECT_GE(length, 145) << "lane " << lane << ", share " << share;
            EXPECT_LE(length, 455) << "lane " << lane << ", share " << share;
        }
    }
}

}  // namespace
