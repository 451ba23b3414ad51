// The game's city: thirteen blocks each way in three quarters with the ring road round
// them, the station, workshop and tuning shop each on a forecourt of its own beside
// the start road, the landmarks, and the hills and sea beyond the crash barrier.
#include <map>
#include <string>
#include <utility>

#include "scenes/city_builder.h"
#include "scenes/city_look.h"
#include "scenes/play/city_districts.h"
#include "scenes/play/city_edge.h"
#include "scenes/play/district_blocks.h"
#include "scenes/play/skyline_landmarks.h"

namespace fuelrun {
namespace {
using engine::Vec3;
using district_blocks::Clearing;
using district_blocks::Drawn;
using district_blocks::Solid;

// A forecourt's middle stands this far from its road lane's middle, off the road:
// the kerb is 2.5 m from the lane's middle, the forecourt 15 m deep behind it.
constexpr float kForecourtOut = 10;

struct Piece {
    engine::MeshBuilder ground, solid, distantSolid, signs;
};

// The road lane that goes straight on from `lane`'s end (forwards) or leads straight
// into its start (backwards); -1 at the city's edge.
int StraightOn(const platform::RoadNetwork& roads, int lane, bool forwards) {
    const platform::Lane& l = roads.lane(lane);
    Vec3 dir = (l.points.back() - l.points.front()).Normalized();
    auto straight = [&](int other) {
        const platform::Lane& o = roads.lane(other);
        return Dot((o.points.back() - o.points.front()).Normalized(), dir) > 0.99f;
    };
    if (forwards) {
        for (int c : l.next)
            for (int n : roads.lane(c).next)
                if (straight(n)) return n;
        return -1;
    }
    for (int i = 0; i < roads.laneCount(); ++i) {
        const platform::Lane& o = roads.lane(i);
        if (o.connector) continue;
        for (int c : o.next)
            for (int n : roads.lane(c).next)
                if (n == lane && straight(i)) return i;
    }
    return -1;
}

// A site beside a lane's middle, and the ground it keeps clear of buildings.
engine::GameObject* Site(engine::Engine& e, City& city, int lane, const char* name, std::vector<Clearing>& clear) {
    if (lane < 0) return nullptr;
    Vec3 dir;
    Vec3 mid = city.roads->PointAt(lane, city.roads->lane(lane).length * 0.5f, &dir);
    Vec3 right{dir.z, 0, -dir.x};
    engine::GameObject* site = e.CreateObject(name, city.root);
    site->transform().localPosition = mid + right * kForecourtOut;
    site->transform().localRotation = engine::LookRotation(dir);
    // From the kerb to 8 m past the forecourt's middle, 13 m either way along the road.
    Vec3 a = mid + right * 2.5f - dir * 13, b = mid + right * (kForecourtOut + 8) + dir * 13;
    clear.push_back({{std::min(a.x, b.x), 0, std::min(a.z, b.z)}, {std::max(a.x, b.x), 0, std::max(a.z, b.z)}});
    return site;
}

// A spot named `name` on a road lane of the quarter, near `near` and heading about
// `heading`: where scripts put the car to look round.
void RoadSpot(engine::Engine& e, City& city, const CityPlan& plan, const std::string& name, District d, Vec3 near,
              Vec3 heading) {
    int best = -1;
    float bestScore = 1e9f;
    for (int i = 0; i < city.roads->laneCount(); ++i) {
        const platform::Lane& l = city.roads->lane(i);
        if (l.connector || l.length < 40) continue;
        Vec3 dir, mid = city.roads->PointAt(i, l.length * 0.5f, &dir);
        if (plan.At(mid) != d) continue;
        float score = Distance(mid, near) + (1 - Dot(dir, heading)) * 200;
        if (score < bestScore) bestScore = score, best = i;
    }
    if (best < 0) return;
    Vec3 at;
    engine::Quat facing;
    city.roads->PoseAt(best, city.roads->lane(best).length * 0.3f, at, facing);
    engine::GameObject* spot = e.CreateObject(name, city.root);
    spot->transform().localPosition = at;
    spot->transform().localRotation = facing;
}

// The sides of a block (bits as StreetFurniture takes them) whose pavement a clearing
// reaches.
unsigned SidesOpenTo(const std::vector<Clearing>& clear, Vec3 c, Vec3 size) {
    unsigned bare = 0;
    const float hx = size.x * 0.5f, hz = size.z * 0.5f, strip = 4;
    const std::pair<Vec3, Vec3> strips[4] = {
        {{c.x - hx, 0, c.z + hz - strip}, {c.x + hx, 0, c.z + hz}}, {{c.x - hx, 0, c.z - hz}, {c.x + hx, 0, c.z - hz + strip}},
        {{c.x + hx - strip, 0, c.z - hz}, {c.x + hx, 0, c.z + hz}}, {{c.x - hx, 0, c.z - hz}, {c.x - hx + strip, 0, c.z + hz}}};
    for (int s = 0; s < 4; ++s)
        if (!district_blocks::IsClear(clear, strips[s].first, strips[s].second)) bare |= 1u << s;
    return bare;
}
}  // namespace

City BuildDistrictCity(engine::Engine& e, const CityOptions& options) {
    City city;
    const CityPlan plan = PlanGameCity();
    const platform::RoadGrid& g = plan.grid;
    city_look::CityRandom rnd(options.seed);
    const Vec3 lo = plan.Lo(), hi = plan.Hi();
    city.centre = (lo + hi) * 0.5f;
    city.size = std::max(hi.x - lo.x, hi.z - lo.z);
    city.root = e.CreateObject("City");
    city.root->AddComponent<CityDistricts>()->plan = plan;
    auto surface = engine::MakeMaterial("city", engine::Color::White(), 0, 0.15f);

    // One flat collider carries every wheel; the crash barrier keeps them on it.
    const float margin = 60;
    Solid(e, city.root, "Ground", city.centre + Vec3{0, -0.5f, 0}, {hi.x - lo.x + 2 * margin, 1, hi.z - lo.z + 2 * margin},
          options.layer)
        ->SetTag("Ground");
    engine::MeshBuilder grass;
    city_look::Flat(grass, lo.x - 1, lo.z - 1, hi.x + 1, hi.z + 1, -0.03f,
                    {engine::Color::Rgb(92, 132, 72), engine::SurfacePattern::Grass, 0},
                    [](float x, float z) { return std::pair{x, z}; });
    // Keeps the sky out of any seam between the streets' pieces.
    if (engine::MeshRenderer* r = Drawn(e, city.root, "CityGrass", grass, surface, options.layer, false, false))
        r->underlay = true;

    engine::GameObject* roadsObject = e.CreateObject("Roads", city.root);
    city.roads = roadsObject->AddComponent<platform::RoadNetwork>();
    city.roads->BuildGrid(g);

    // The start in the middle of town, in the centre's west; the station beside it,
    // the workshop a block on, the tuning shop a block back.
    const int towerX = 9, towerZ = 7;
    const Vec3 downtown = plan.BlockCentre(towerX, towerZ);
    int startLane = PlaceStartMarker(e, city, city.centre);
    std::vector<Clearing> clear;
    Site(e, city, startLane, kGasStationSite, clear);
    Site(e, city, StraightOn(*city.roads, startLane, true), kRepairSite, clear);
    Site(e, city, StraightOn(*city.roads, startLane, false), kTuningSite, clear);

    // Roads and junctions, each into the piece of the block on its +x, +z side.
    std::map<std::pair<int, int>, Piece> pieces;
    const float w = g.roadWidth;
    for (int k = 0; k < g.JunctionsZ(); ++k)
        for (int i = 0; i < g.JunctionsX(); ++i) {
            Vec3 j = g.JunctionAt(i, k);
            Piece& piece = pieces[{std::min(i, g.blocksX - 1), std::min(k, g.blocksZ - 1)}];
            city_look::Junction(piece.ground, j, w);
            if (i + 1 < g.JunctionsX())
                city_look::RoadStretch(piece.ground, j + Vec3{w * 0.5f, 0, 0}, g.JunctionAt(i + 1, k) - Vec3{w * 0.5f, 0, 0},
                                       w, true);
            if (k + 1 < g.JunctionsZ())
                city_look::RoadStretch(piece.ground, j + Vec3{0, 0, w * 0.5f}, g.JunctionAt(i, k + 1) - Vec3{0, 0, w * 0.5f},
                                       w, false);
        }

    const int stadiumX = 2, stadiumZ = 11;
    for (int bz = 0; bz < g.blocksZ; ++bz)
        for (int bx = 0; bx < g.blocksX; ++bx) {
            Piece& piece = pieces[{bx, bz}];
            Vec3 c = plan.BlockCentre(bx, bz), size = plan.BlockSize(bx, bz);
            District d = plan.Block(bx, bz);
            // The gardens' and parks' trees go in with the first pavement's furniture:
            // one draw fewer for every block in sight.
            city_look::FurnitureMeshes furniture;
            district_blocks::BlockBuild build{e,
                                              city.root,
                                              options.layer,
                                              piece.ground,
                                              piece.solid,
                                              piece.distantSolid,
                                              piece.signs,
                                              furniture.sides[0],
                                              furniture.distantSides[0],
                                              rnd,
                                              c,
                                              size,
                                              options.pavement,
                                              clear,
                                              city.buildings,
                                              downtown};
            bool tower = bx == towerX && bz == towerZ, stadium = bx == stadiumX && bz == stadiumZ;
            build.open = tower || stadium;
            district_blocks::BuildBlock(d, build);
            if (tower) skyline_landmarks::RadioTower(e, city.root, c, surface, options.layer);
            if (stadium) skyline_landmarks::Stadium(e, city.root, c, size, surface, options.layer);
            city_look::StreetFurniture(furniture, c, size.x, size.z, options.pavement, rnd, SidesOpenTo(clear, c, size));
            std::string n = std::to_string(bz * g.blocksX + bx);
            for (size_t side = 0; side < furniture.sides.size(); ++side)
                district_blocks::DrawSmallDetail(e, city.root, "CityProps_" + n + "_" + std::to_string(side),
                                                 furniture.sides[side], furniture.distantSides[side], surface,
                                                 options.layer);
        }
    for (auto& [key, piece] : pieces) {
        std::string n = std::to_string(key.second * g.blocksX + key.first);
        Drawn(e, city.root, "CityStreets_" + n, piece.ground, surface, options.layer, false, false);
        district_blocks::DrawBuildings(e, city.root, "CityBuildings_" + n, piece.solid, piece.distantSolid, surface,
                                       options.layer);
        Drawn(e, city.root, "CitySigns_" + n, piece.signs, surface, options.layer, true, false);
    }
    city_edge::BuildEdge(e, city.root, plan, surface, options.layer);
    auto quarter = [&](District d, Vec3 near, Vec3 heading) {
        RoadSpot(e, city, plan, std::string("Quarter_") + DistrictName(d), d, near, heading);
    };
    quarter(District::Centre, downtown - Vec3{0, 0, 140}, {0, 0, 1});
    quarter(District::Waterfront, plan.BlockCentre(9, 1), {1, 0, 0});
    quarter(District::Residential, plan.BlockCentre(stadiumX, stadiumZ) - Vec3{0, 0, 120}, {0, 0, 1});
    // Westwards along the quay: the city on the right, the sea on the left.
    quarter(District::Ring, plan.BlockCentre(8, 0) - Vec3{0, 0, 40}, {-1, 0, 0});
    // At the docks' edge looking north up a street at the centre's towers.
    RoadSpot(e, city, plan, "SkylineSpot", District::Waterfront, plan.BlockCentre(8, 3), {0, 0, 1});
    return city;
}

}  // namespace fuelrun
