// The city's roads, the traffic around its spawner and the police pursuit, on real Bullet.
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/traffic/police_chaser.h"
#include "platform/traffic/traffic_spawner.h"
#include "scenes/city_builder.h"
#include "vehicle_fixture.h"

using namespace engine;
using platform::RoadNetwork;
using platform::TrafficCar;
using platform::TrafficSpawner;

namespace {

// Gives each test a fresh engine with Bullet, a city and a player car template, and checks the
// road network's queries, then the traffic that runs on its lanes, then the police pursuit. Time
// moves only when a test runs frames, through Seconds() or RunUntil() at 50 frames a second, so a
// test sets up its spawner first and runs a few frames before it reads the cars. Pedals, vehicle
// settings and the log's echo are shared by the whole process, which is why SetUp resets them
// before the city is built. PoliceTest runs on the same set-up from several starting places.
class CityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        platform::VehicleInput::Current().Clear();
        platform::VehicleSettings::Get() = {};
        backends::InstallBulletPhysics(engine);
        city = fuelrun::BuildCity(engine, {});
        carTemplate = platform::BuildCarTemplate(engine, {})->GetComponent<platform::VehicleController>();
    }
    // Adding a half rounds to the nearest frame; a bare cast would drop one whenever the product
    // falls just short, as 0.04 s might give 1 frame instead of 2.
    void Seconds(float s) { engine.RunFrames(int(s * 50 + 0.5f), 0.02f); }
    // A spot halfway along the road lane nearest to p, facing along it.
    std::pair<Vec3, Quat> OnRoad(Vec3 p) {
        platform::LanePosition at = city.roads->Nearest(p);
        const platform::Lane& l = city.roads->lane(at.lane);
        Vec3 dir;
        Vec3 pos = city.roads->PointAt(at.lane, l.length * 0.5f, &dir);
        return {pos, LookRotation(dir)};
    }
    // No frame runs in here, so the caller can still set the template, the spawn distance or the
    // callback before the first car appears.
    TrafficSpawner* Spawner(Vec3 at, int cars) {
        GameObject* o = engine.CreateObject("TrafficSpawner");
        o->transform().localPosition = at;
        auto* s = o->AddComponent<TrafficSpawner>();
        s->maxCars = cars;
        return s;
    }

    Engine engine;
    fuelrun::City city;
    platform::VehicleController* carTemplate = nullptr;
};

TEST_F(CityTest, SameSeedBuildsTheSameCityAndTheStartIsOnARoad) {
    Engine other;
    fuelrun::City again = fuelrun::BuildCity(other, {});
    ASSERT_EQ(again.buildings.size(), city.buildings.size());
    for (size_t i = 0; i < city.buildings.size(); ++i)
        EXPECT_EQ(again.buildings[i]->transform().localScale, city.buildings[i]->transform().localScale);
    fuelrun::CityOptions otherSeed;
    otherSeed.seed = 99;
    fuelrun::City different = fuelrun::BuildCity(other, otherSeed);
    bool differs = false;
    for (size_t i = 0; i < std::min(different.buildings.size(), city.buildings.size()); ++i)
        differs |= different.buildings[i]->transform().localScale != city.buildings[i]->transform().localScale;
    EXPECT_TRUE(differs || different.buildings.size() != city.buildings.size());
    EXPECT_LT(city.roads->Nearest(city.startMarker->transform().position()).distance, 0.1f);
}

TEST_F(CityTest, EveryLaneLeadsOnAndRoutesJoinUp) {
    // A lane without a successor would be a dead end for whatever drives along it.
    for (const auto& lane : city.roads->lanes()) EXPECT_FALSE(lane.next.empty());
    std::vector<Vec3> route;
    Vec3 from = city.startMarker->transform().position();
    Vec3 to = city.centre + Vec3{-180, 0, 175};
    ASSERT_TRUE(city.roads->FindRoute(from, city.startMarker->transform().forward(), to, route));
    EXPECT_EQ(route.back(), to);
    // The last hop is left out: the route ends at the target itself, which need not lie on a road,
    // so that hop has no bound here.
    for (size_t i = 1; i + 1 < route.size(); ++i) EXPECT_LT(Distance(route[i - 1], route[i]), 40) << i;
}

// The nearest lane found through the grid of lane pieces is the one a look at every
// piece of every lane finds (ties to the first lane), in the city, on its edge and
// far outside it, with and without a heading, roads only or not.
TEST_F(CityTest, NearestLaneIsTheOneALookAtEveryLaneFinds) {
    const RoadNetwork& roads = *city.roads;
    // The slow reference: it scores every piece of every lane and keeps the best, with distance
    // measured flat, ignoring height.
    auto byEveryLane = [&](Vec3 p, const Vec3* heading, bool roadsOnly) {
        platform::LanePosition best;
        float bestScore = 1e30f;
        Vec3 h = heading ? Vec3{heading->x, 0, heading->z}.Normalized() : Vec3{};
        for (int li = 0; li < roads.laneCount(); ++li) {
            const platform::Lane& l = roads.lane(li);
            if (roadsOnly && l.connector) continue;
            for (size_t i = 1; i < l.points.size(); ++i) {
                Vec3 a = l.points[i - 1], b = l.points[i], ab = b - a;
                // Clamping keeps the nearest point on the piece and not on its extension; a piece
                // of almost no length takes its start, which avoids dividing by zero.
                float t = ab.LengthSquared() > 1e-8f ? std::clamp(Dot(p - a, ab) / ab.LengthSquared(), 0.0f, 1.0f) : 0;
                Vec3 q = Lerp(a, b, t);
                float d = Distance(Vec3{p.x, 0, p.z}, Vec3{q.x, 0, q.z});
                // Heading adds 0 for a lane running the same way, 4 for one across and 8 for one
                // against. A lane 3 m off but opposed scores 11 and loses to one 10 m off that
                // runs along the heading.
                float score = d + (heading ? (1 - Dot((b - a).Normalized(), h)) * 4 : 0);
                // Strictly less, so the first lane wins a tie; the lane index is compared below,
                // and "less or equal" would pick the last one instead.
                if (score < bestScore) {
                    bestScore = score;
                    best = {li, l.distances[i - 1] + t * (l.distances[i] - l.distances[i - 1]), d};
                }
            }
        }
        return best;
    };
    uint32_t state = 7;
    // A generator with a fixed start gives the same points in every run. The top 24 bits are used
    // because a float holds them exactly, and braces evaluate left to right, so x is always drawn
    // before z.
    auto random = [&](float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(state >> 8) / 16777216.0f;
    };
    std::vector<Vec3> points;
    for (int i = 0; i < 400; ++i) points.push_back(city.centre + Vec3{random(-330, 330), 0, random(-330, 330)});
    for (int i = 0; i < 40; ++i) points.push_back(city.centre + Vec3{random(-3000, 3000), 0, random(-3000, 3000)});
    for (int li = 0; li < roads.laneCount(); li += 7) points.push_back(roads.lane(li).points.front());  // ties at joints
    for (Vec3 p : points)
        for (int k = 0; k < 4; ++k) {
            Vec3 heading = Vec3{random(-1, 1), 0, random(-1, 1)};
            // Odd k passes a heading and k of 2 or 3 asks for roads only, so the four cases cover
            // each combination.
            const Vec3* h = k % 2 ? &heading : nullptr;
            platform::LanePosition want = byEveryLane(p, h, k >= 2), got = roads.Nearest(p, h, k >= 2);
            ASSERT_EQ(got.lane, want.lane) << p.x << ", " << p.z << " case " << k;
            // These compare floats exactly, so the reference has to do its sums as Nearest does;
            // rearranging the arithmetic in either can fail here by a last bit.
            EXPECT_EQ(got.s, want.s);
            EXPECT_EQ(got.distance, want.distance);
        }
}

// A car's pose on a lane, read from the facings worked out when the lane was made, is
// the lane's point and the LookRotation of its heading there: along every lane, at its
// joints, at both ends and beyond them; a lane of one point has a place but no facing.
TEST_F(CityTest, PoseOnALaneIsItsPointAndItsHeading) {
    const RoadNetwork& roads = *city.roads;
    for (int li = 0; li < roads.laneCount(); ++li) {
        const platform::Lane& l = roads.lane(li);
        std::vector<float> along = {-3, 0, l.length * 0.37f, l.length, l.length + 3};
        // The joints matter most: there the heading can change, and PoseAt must choose the same
        // piece as PointAt.
        along.insert(along.end(), l.distances.begin(), l.distances.end());
        for (float s : along) {
            Vec3 dir, at;
            Vec3 want = roads.PointAt(li, s, &dir);
            Quat facing;
            ASSERT_TRUE(roads.PoseAt(li, s, at, facing)) << "lane " << li << " at " << s;
            EXPECT_EQ(at, want) << "lane " << li << " at " << s;
            EXPECT_EQ(facing, LookRotation(dir)) << "lane " << li << " at " << s;
        }
    }
    auto* lone = engine.CreateObject("lone road")->AddComponent<RoadNetwork>();
    lone->AddLane({{4, 0, 2}});
    Vec3 at;
    // Preset to a turn of 30 degrees so that a write by PoseAt would show: on failure it must fill
    // in the place but leave the facing alone.
    Quat facing = Quat::AxisAngle(Vec3::Up(), 30);
    EXPECT_FALSE(lone->PoseAt(0, 1, at, facing));
    EXPECT_EQ(at, (Vec3{4, 0, 2}));
    EXPECT_EQ(facing, Quat::AxisAngle(Vec3::Up(), 30));
}

TEST_F(CityTest, TrafficStaysAroundTheSpawnerAndKeepsItsDistance) {
    TrafficSpawner* spawner = Spawner(city.centre, 20);
    Seconds(0.1f);
    ASSERT_EQ(spawner->cars().size(), 20u);
    auto check = [&] {
        int active = 0;
        for (TrafficCar* a : spawner->cars()) {
            if (!a->gameObject().activeSelf()) continue;
            ++active;
            for (TrafficCar* b : spawner->cars()) {
                // Only cars in the same lane are compared, since s is measured along a lane and
                // means nothing between two different ones.
                if (a != b && b->gameObject().activeSelf() && a->lane == b->lane) {
                    EXPECT_GT(std::abs(a->s - b->s), a->length + 1) << "cars touch in lane " << a->lane;
                }
            }
        }
        return active;
    };
    for (int i = 0; i < 20; ++i) {
        Seconds(1);
        check();
    }
    // The spawner drives off along a road: the traffic follows it.
    Vec3 start = spawner->transform().position();
    for (int i = 0; i < 300; ++i) {
        // 0.4 m every 0.04 s is 10 m/s, so the spawner ends up about 120 m from its start.
        spawner->transform().localPosition = start + Vec3{i * 0.4f, 0, 0};
        Seconds(0.04f);
    }
    Seconds(1);
    EXPECT_GE(check(), 15);
    int near = 0;
    for (TrafficCar* a : spawner->cars())
        if (a->gameObject().activeSelf() &&
            Distance(a->transform().position(), spawner->transform().position()) < spawner->spawnRadius + 10)
            ++near;
    EXPECT_GE(near, 15);
}

TEST_F(CityTest, TrafficCarStopsBehindAStandingPlayer) {
    int lane = 0;
    while (city.roads->lane(lane).connector || city.roads->lane(lane).length < 50) ++lane;
    TrafficSpawner* spawner = Spawner(city.roads->PointAt(lane, 20), 1);
    spawner->minSpawnDistance = 0;
    Seconds(0.1f);
    ASSERT_EQ(spawner->cars().size(), 1u);
    TrafficCar* car = spawner->cars()[0];
    car->lane = lane;
    car->s = 2;
    Vec3 dir;
    Vec3 ahead = city.roads->PointAt(lane, 40, &dir);
    platform::SpawnPlayerVehicle(*carTemplate, ahead, LookRotation(dir));
    Seconds(12);
    EXPECT_EQ(car->lane, lane);
    // With the player at 40 m, the car has to stop more than its own length short of that, yet
    // past 20 m, which shows that it drove up and did not just stay at its start.
    EXPECT_LT(car->s, 40 - car->length);
    EXPECT_GT(car->s, 20);
    EXPECT_LT(car->speed, 0.5f);
}

TEST_F(CityTest, SceneCarsCarryTheGamesComponents) {
    struct GameReg : Cloneable<GameReg> {};
    GameObject* mine = platform::BuildTrafficCarTemplate(engine);
    mine->AddComponent<GameReg>();
    TrafficSpawner* spawner = Spawner(city.centre, 5);
    spawner->carTemplate = mine;
    int told = 0;
    spawner->onCarSpawned = [&](TrafficCar& c) {
        ++told;
        EXPECT_NE(c.bodyCollider, nullptr);
        // In a lambda, ASSERT leaves only the lambda, so the test itself runs on; it does keep the
        // next line from using a null wheel.
        for (auto* w : c.wheels) ASSERT_NE(w, nullptr);
        // The wheel must hang under this very car: a pointer copied unchanged from the template
        // would still lead to the template's wheel.
        EXPECT_EQ(&c.wheels[0]->gameObject().parent()->transform(), &c.transform());
    };
    Seconds(0.1f);
    EXPECT_EQ(told, 5);
    for (TrafficCar* c : spawner->cars()) EXPECT_NE(c->gameObject().GetComponent<GameReg>(), nullptr);
}

struct ChaseCase {
    const char* name;
    Vec3 player, police;  // from the city centre
};

class PoliceTest : public CityTest, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(PoliceTest, ReachesAStandingPlayerWithinAMinute) {
    const ChaseCase& c = GetParam();
    // OnRoad moves each place to the middle of its nearest lane, so the offsets in the cases are
    // only rough positions.
    auto [pp, pr] = OnRoad(city.centre + c.player);
    platform::VehicleController* player = platform::SpawnPlayerVehicle(*carTemplate, pp, pr);
    GameObject* follow = engine.CreateObject("policeFollowCol");
    follow->SetActive(false);
    GameObject* policeTemplate = platform::BuildPoliceCarTemplate(engine, follow);
    auto [qp, qr] = OnRoad(city.centre + c.police);
    auto* police = platform::SpawnVehicle(*policeTemplate->GetComponent<platform::VehicleController>(), qp, qr,
                                          false, true, true);
    ASSERT_NE(police, nullptr);
    // The police car is spawned later through the same vehicle code and must not take over as the
    // player's.
    EXPECT_EQ(platform::PlayerVehicle(), player);
    auto* chaser = police->gameObject().GetComponent<platform::PoliceChaser>();
    Seconds(3);
    EXPECT_FALSE(chaser->chasing());
    EXPECT_LT(Distance(police->transform().position(), qp), 1.0f);  // waits for the follow object
    follow->SetActive(true);
    bool caught = engine.RunUntil([&] {
        return Distance(police->transform().position(), player->transform().position()) < 12;
    }, 60, 0.02f);
    EXPECT_TRUE(caught) << c.name << ": police ended "
                        << Distance(police->transform().position(), player->transform().position()) << " m away";
    Seconds(3);  // and stays close without ramming through
    // Two metres more than the 12 m that counted as caught, so the police may shift a little but
    // not drive off.
    EXPECT_LT(Distance(police->transform().position(), player->transform().position()), 14);
}

INSTANTIATE_TEST_SUITE_P(Chases, PoliceTest,
                         ::testing::Values(ChaseCase{"across town", {-170, 0, -170}, {170, 0, 170}},
                                           ChaseCase{"same street", {0, 0, 0}, {0, 0, 140}},
                                           ChaseCase{"round the corner", {140, 0, -70}, {-70, 0, 140}}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // gtest allows no spaces in a parameter's name, so "same street"
                             // becomes "same_street".
                             for (auto& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

}  // namespace
