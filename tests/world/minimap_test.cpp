// The minimap: its camera over the target, the car arrows turned by heading only,
// and icons kept inside the square; then the minimap of a real drive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drive/map_car_icon.h"
#include "drive/minimap_cam.h"
#include "drive/minimap_picture.h"
#include "drive/mm_icon.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/ui/map_view.h"
#include "engine/ui/widget.h"
#include "platform/traffic/road_network.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "world_chase_session.h"

namespace {

// Tests the minimap's parts in a bare engine, then the finished map in a played session. Most
// fixture tests place objects with At, run one frame through Step and compare world positions
// within a thousandth of a unit. The picture and marker tests run no frame: they ask DrawCityMap
// and MapView::Place for a result and compare it with values worked out by hand. The player
// vehicle is global state, so the fixture clears it after each test. The last test enters free
// drive and then a chase, and checks that map, camera and icons agree in both.
void ExpectNear(engine::Vec3 got, engine::Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

class Minimap : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    // Runs before the engine member is destroyed, so the global pointer is dropped while the car
    // it names still exists.
    void TearDown() override { platform::SetPlayerVehicle(nullptr); }
    // The position is set after parenting and is a world position, so a child lands at p wherever
    // its parent stands.
    engine::GameObject* At(const char* name, engine::Vec3 p, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine.CreateObject(name, parent);
        o->transform().SetPosition(p);
        return o;
    }
    void Step() { engine.Frame(0.02f); }
    engine::Engine engine;
};

// The icon is limited on x and z separately, to the camera's position plus or minus MinimapSize.
// With the camera over the origin and a size of 100, a thing at x 250, z 40 keeps z 40 and has x
// cut to 100. When both axes are too far, the icon ends in a corner.
TEST_F(Minimap, IconsStayInsideTheSquareOnItsBorderOrCorner) {
    engine::GameObject* cam = At("MinimapCam", {0, 200, 0});
    struct Case {
        engine::Vec3 parent, icon;
    };
    // Besides plain overshoots, the table has a point exactly on the corner, which must not move,
    // and one a single unit past the border, which must come back to 100.
    const Case cases[] = {
        {{250, 3, 40}, {100, 30, 40}},     {{-300, 3, -500}, {-100, 30, -100}},
        {{50, 3, -60}, {50, 30, -60}},     {{100, 3, 100}, {100, 30, 100}},
        {{0, 3, 101}, {0, 30, 100}},
    };
    for (const Case& c : cases) {
        engine::GameObject* parent = At("Thing", c.parent);
        // The icon starts 27 above its parent, and that height must survive the limiting.
        engine::GameObject* iconObject = At("Icon", {c.parent.x, 30, c.parent.z}, parent);
        auto* icon = iconObject->AddComponent<fuelrun::MMIcon>();
        icon->MinimapCam = cam;
        icon->MinimapSize = 100;
        Step();
        ExpectNear(iconObject->transform().position(), c.icon);
        // The parent moves back inside: the icon follows it again, keeping its height.
        parent->transform().SetPosition({10, 3, -20});
        // The limited position must not become the icon's new offset. In the first case the icon
        // was held at x 100 while its parent stood at 250, 150 short of it; carrying that gap
        // along would put it at -140 here instead of 10.
        Step();
        ExpectNear(iconObject->transform().position(), {10, 30, -20});
    }
}

TEST_F(Minimap, TheCameraStandsOverItsTargetAtItsHeight) {
    auto* cam = At("MinimapCam", {500, 500, 500})->AddComponent<fuelrun::MinimapCam>();
    cam->target = At("Target", {10, 5, 20});
    cam->offset = {0, 200, 0};
    Step();
    // The starting height of 500 has no part in the result. 44 lies a fifth of the way from the
    // target's 5 to the desired 200: 5 + 0.2 * 195.
    ExpectNear(cam->transform().position(), {10, 44, 20});
    // The desired height is the offset's 200 itself, not 205: the target's own height is not added
    // to it.
    ExpectNear(cam->desiredPosition, {10, 200, 20});
}

TEST_F(Minimap, CarArrowsTurnWithTheHeadingOnlyAndThePoliceArrowStaysInTheSquare) {
    engine::GameObject* carObject = At("Car", {30, 4, -12});
    carObject->SetActive(false);  // a bare pose; nothing drives it
    carObject->transform().SetRotation(engine::Quat::Euler(-20, 70, 0));  // nose up on a ramp
    // The player icon is given no target in this test; it finds its car through this global. The
    // police icon below gets its target directly.
    platform::SetPlayerVehicle(carObject->AddComponent<platform::VehicleController>());
    auto* player = At("PlayerIcon", {})->AddComponent<fuelrun::MapPlayerIcon>();
    player->offsetY = 60;

    engine::GameObject* police = At("Police", {400, 2, 10});
    police->transform().SetRotation(engine::Quat::Euler(15, -120, 0));
    auto* policeIcon = At("PoliceIcon", {})->AddComponent<fuelrun::MapPoliceIcon>();
    policeIcon->target = police;
    policeIcon->offsetY = 60;
    policeIcon->MinimapCam = At("MinimapCam", {0, 150, 0});
    policeIcon->MinimapSize = 90;
    Step();

    // With x and z at zero the quaternion is a pure turn about the vertical axis, so the pitch of
    // -20 and 15 degrees has been dropped and the yaw alone is left.
    for (auto [icon, yaw] : {std::pair{&player->transform(), 70.0f}, std::pair{&policeIcon->transform(), -120.0f}}) {
        engine::Quat q = icon->rotation();
        EXPECT_NEAR(q.x, 0, 1e-5f);
        EXPECT_NEAR(q.z, 0, 1e-5f);
        EXPECT_NEAR(q.Yaw(), yaw, 1e-2f);
    }
    // The icon height is offsetY as it stands: 60, not the car's 4 plus 60.
    ExpectNear(player->transform().position(), {30, 60, -12});
    // The police car at x 400 is held at the border, 90 from the camera, while its z of 10 is
    // inside and stays.
    ExpectNear(policeIcon->transform().position(), {90, 60, 10});
}

// The city's picture: roads where the lanes run, pavement beside them, blocks
// between them and country round the town, in the picture's own placement.
TEST_F(Minimap, CityPictureShowsRoadsBlocksAndCountryWhereTheyAre) {
    platform::RoadGrid grid;
    grid.blocksX = grid.blocksZ = 2;
    platform::RoadNetwork roads;
    roads.BuildGrid(grid);
    fuelrun::CityMap map = fuelrun::DrawCityMap(roads, grid.roadWidth * 0.5f);
    ASSERT_TRUE(map.picture);
    const engine::Picture& pic = *map.picture;
    // Reads the picture at a world position. Columns grow with x, but rows are counted from the
    // top while z grows upwards, hence the 1 minus: a point a quarter of the map's size above
    // origin.z is read three quarters of the way down.
    auto colourAt = [&](float x, float z) {
        int px = static_cast<int>((x - map.origin.x) / map.size * static_cast<float>(pic.width));
        int py = static_cast<int>((1 - (z - map.origin.z) / map.size) * static_cast<float>(pic.height));
        engine::Color c = pic.At(px, py);
        // Rounding each channel to a whole step of 255 and building the colour again lets the
        // table be compared with exact equality.
        return engine::Color::Rgb(static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                                  static_cast<int>(std::lround(c.b * 255)));
    };
    const float pitch = grid.Pitch(), half = grid.roadWidth * 0.5f;
    struct Case {
        const char* what;
        float x, z;
        engine::Color want;
    };
    // A road runs along z = 0 with half its width on either side, so half - 0.6 is still road and
    // half + 1.5 is already pavement. Half a pitch along both axes is the middle of a block.
    const Case cases[] = {
        {"a road between two junctions", pitch * 0.5f, 0, fuelrun::city_map::kRoad},
        {"a road's edge", pitch * 0.5f, half - 0.6f, fuelrun::city_map::kRoad},
        {"a junction", pitch, pitch, fuelrun::city_map::kRoad},
        {"the pavement", pitch * 0.5f, half + 1.5f, fuelrun::city_map::kPavement},
        {"a block's middle", pitch * 0.5f, pitch * 0.5f, fuelrun::city_map::kBlock},
        {"out of town", -30, -30, fuelrun::city_map::kCountry},
    };
    for (const Case& c : cases) EXPECT_EQ(colourAt(c.x, c.z), c.want) << c.what;
    EXPECT_LE(pic.width, fuelrun::city_map::kMaxSide);
    // One size value serves both axes in the mapping above, which holds without stretching only
    // for a square picture.
    EXPECT_EQ(pic.width, pic.height);
}

// Markers on the map: where they go in the widget, turned by heading, and an icon
// kept on the border becomes an arrow toward what it stands for.
TEST_F(Minimap, MarkersSitOverTheirObjectsAndFarOnesPointFromTheBorder) {
    engine::MapView map;
    map.centre = At("Centre", {100, 150, 200});
    // Half the side: the map covers x 0 to 200 and z 100 to 300. So u is x / 200 and v is (300 -
    // z) / 200, and the marker at x 150, z 140 belongs at 0.75, 0.8.
    map.halfSize = 100;
    // 400 to the right and 300 up from the centre, a heading of atan(400 / 300) = 53.13 degrees
    // clockwise from straight up. The arrow's angle is taken from the map's centre; from the icon
    // on the border it would be about 56.
    engine::GameObject* far = At("FarThing", {100 + 400, 0, 200 + 300});
    struct Case {
        const char* what;
        engine::Vec3 at;
        float yaw;
        bool turns;
        engine::GameObject* target;
        float u, v, angle;
        bool onEdge;
    };
    // A marker exactly on the border already counts as on the edge. One beyond it is pulled back,
    // z 500 giving v = -1 and so 0, and without a target it keeps angle 0.
    const Case cases[] = {
        {"the centre", {100, 60, 200}, 0, false, nullptr, 0.5f, 0.5f, 0, false},
        {"right and down the map", {150, 60, 140}, 0, false, nullptr, 0.75f, 0.8f, 0, false},
        {"turned to the east", {100, 60, 200}, 90, true, nullptr, 0.5f, 0.5f, 90, false},
        {"turned but not a turning marker", {100, 60, 200}, 90, false, nullptr, 0.5f, 0.5f, 0, false},
        {"kept on the right border", {200, 60, 300}, 0, false, far, 1.0f, 0.0f, 53.13f, true},
        {"beyond the border itself", {100, 60, 500}, 0, false, nullptr, 0.5f, 0.0f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* icon = At("Icon", c.at);
        icon->transform().SetRotation(engine::Quat::Euler(0, c.yaw, 0));
        engine::MarkerPlacement p = map.Place({icon, "map_arrow", engine::Color::White(), 20, c.turns, c.target});
        EXPECT_TRUE(p.shown);
        EXPECT_NEAR(p.u, c.u, 1e-3f);
        EXPECT_NEAR(p.v, c.v, 1e-3f);
        EXPECT_NEAR(p.angleDegrees, c.angle, 0.05f);
        EXPECT_EQ(p.onEdge, c.onEdge);
    }
    engine::GameObject* hidden = At("Hidden", {100, 0, 200});
    hidden->SetActive(false);
    // Apart from its object the marker keeps its defaults, so the inactive object is what hides
    // it.
    engine::MapMarker hiddenMarker;
    hiddenMarker.object = hidden;
    EXPECT_FALSE(map.Place(hiddenMarker).shown);
}

class MinimapInGame : public play_testing::PlayTest {};

TEST_F(MinimapInGame, TheMinimapFollowsThePlayerAndThePoliceIconShowsOnlyInAChase) {
    struct Case {
        int mode;
        bool policeIcon;
    };
    const Case cases[] = {{play_testing::kFreeDrive, false}, {play_testing::kChaseDrive, true}};
    for (const Case& c : cases) {
        EnterMode(c.mode);
        Seconds(1);
        auto* map = Widget<engine::MapView>("Minimap");
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(map->visible());
        ASSERT_TRUE(map->picture);
        // The widget is centred on the same object that follows the player, so the position checks
        // below also cover what the map shows.
        EXPECT_EQ(map->centre, engine().FindAny("MinimapCamera"));
        // Its own flat picture: no camera draws the city a second time for it.
        for (auto& o : engine().objects()) {
            if (auto* cam = o->GetComponent<engine::Camera>()) {
                EXPECT_NE(cam->targetTexture, "minimap") << o->name();
            }
        }
        engine::Vec3 carAt = car().transform().position();
        engine::Vec3 icon = engine().FindAny("MapPlayerIcon")->transform().position();
        // Heights are left out, since icon and camera hang above the car at heights of their own.
        // Checking icon against car and then camera against icon ties all three together.
        EXPECT_NEAR(icon.x, carAt.x, 0.5f);
        EXPECT_NEAR(icon.z, carAt.z, 0.5f);
        engine::Vec3 cam = engine().FindAny("MinimapCamera")->transform().position();
        EXPECT_NEAR(cam.x, icon.x, 0.5f);
        EXPECT_NEAR(cam.z, icon.z, 0.5f);
        EXPECT_EQ(Active("MapPoliceIcon"), c.policeIcon);
    }
}

}  // namespace

namespace {

// Free driving's station, repair area and tuning shop are on the map (on its border
// when far); a chase, which has none of them, shows a badge per police car on duty.
TEST_F(MinimapInGame, ShowsFreeDrivingsPlacesAndEveryPoliceCarOnDuty) {
    EnterMode(play_testing::kFreeDrive);
    Seconds(1);
    auto* map = Widget<engine::MapView>("Minimap");
    ASSERT_NE(map, nullptr);
    for (const char* place : {"GasStation", "RepairArea", "TuningShopZone"}) {
        auto marker = std::find_if(map->markers.begin(), map->markers.end(),
                                   [&](const engine::MapMarker& m) { return m.object && m.object->name() == place; });
        ASSERT_NE(marker, map->markers.end()) << place;
        EXPECT_TRUE(map->Place(*marker).shown) << place;
    }

    EnterMode(play_testing::kChaseDrive);
    Seconds(8);
    map = Widget<engine::MapView>("Minimap");
    int badges = 0, shown = 0;
    for (const engine::MapMarker& m : map->markers)
        if (m.sprite == "police") {
            ++badges;
            shown += map->Place(m).shown;
        }
    EXPECT_EQ(badges, 4) << "one per police car the heat can call in";
    EXPECT_EQ(shown, 1) << "only the one on duty";
}

}  // namespace
