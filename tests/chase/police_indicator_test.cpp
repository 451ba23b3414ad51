// Where the police indicator points: in view or not from the driving camera, the
// bearing seen from above, and its place along the screen's edge round the controls.
#include <gtest/gtest.h>

#include <cmath>

#include "chase/police_indicator.h"
#include "chase/police_marker_path.h"
#include "engine/ui/hud_controls.h"

namespace {

TEST(PoliceIndicator, BearingAndViewFromTheCamera) {
    // A camera at the origin looking along +z, 60 degrees high, 16:9.
    const engine::Vec3 at{0, 2, 0};
    struct Case {
        const char* what;
        engine::Vec3 police;
        engine::Quat camera;
        bool inView;
        float bearing;
    };
    const Case cases[] = {
        {"straight ahead", {0, 2, 40}, {}, true, 0},
        {"ahead, at the edge of the view", {35, 2, 40}, {}, true, 41.19f},
        {"ahead but far out to the right", {60, 2, 20}, {}, false, 71.57f},
        {"straight behind", {0, 2, -30}, {}, false, 180},
        {"to the left", {-25, 2, 0}, {}, false, -90},
        {"behind a camera turned round", {0, 2, 40}, engine::Quat::Euler(0, 180, 0), false, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fuelrun::ViewBearing b = fuelrun::BearingFromCamera(at, c.camera, 60, 16.0f / 9.0f, c.police);
        EXPECT_EQ(b.inView, c.inView);
        EXPECT_NEAR(std::remainder(b.bearingDegrees - c.bearing, 360.0f), 0, 0.05f);  // -180 is 180
        EXPECT_NEAR(b.distance, engine::Distance(at, c.police), 1e-3f);
    }
}

// The screen of a 16:9 window, and a few controls of the drive along its edges.
const engine::UiRect kScreen{0, 0, 1280, 720};

bool Clear(const engine::UiRect& box, const std::vector<engine::UiRect>& controls) {
    for (const auto& c : controls)
        if (engine::Overlap(box, c)) return false;
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= 1280 && box.y + box.height <= 720;
}

TEST(PoliceMarker, StandsOnTheScreensEdgeOnThePolicesSideWhereNothingIs) {
    struct Case {
        float bearing, x, y;  // the badge's centre on the empty screen
    };
    // The track runs 62 units in from the edge: the badge and its arrow stay on screen.
    const Case cases[] = {{0, 640, 62}, {90, 1218, 360}, {180, 640, 658}, {-90, 62, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearing);
        engine::Vec3 p = fuelrun::MarkerPlace(c.bearing, kScreen, {});
        EXPECT_NEAR(p.x, c.x, 0.01f);
        EXPECT_NEAR(p.y, c.y, 0.01f);
        EXPECT_TRUE(Clear(fuelrun::LayOutMarker(p, c.bearing, 640).box, {}));
    }
    // A wider window widens the track with it.
    engine::Vec3 wide = fuelrun::MarkerPlace(90, {0, 0, 1680, 720}, {});
    EXPECT_NEAR(wide.x, 1618, 0.01f);
}

TEST(PoliceMarker, GoesRoundTheControlsInItsWay) {
    // The drive's pedals and arrows at the bottom, the banner and the read-outs at the top.
    const std::vector<engine::UiRect> drive = {
        {40, 540, 150, 150},  {210, 540, 150, 150}, {900, 400, 150, 300}, {1090, 350, 160, 350},
        {340, 144, 600, 56},  {540, 14, 200, 120},  {20, 20, 300, 64},    {16, 96, 228, 228},
        {1020, 112, 240, 72}, {1000, 16, 260, 80},  {20, 336, 80, 80}};
    struct Case {
        float bearing;
        const char* where;  // the control that stands at the bearing's place on the edge
    };
    const Case cases[] = {{-150, "the right arrow"}, {150, "the brake pedal"}, {100, "the gas pedal"},
                          {0, "the speed read-out"},  {-60, "the minimap"},    {-25, "the banner"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        engine::Vec3 home = fuelrun::MarkerPlace(c.bearing, kScreen, {});
        engine::Vec3 p = fuelrun::MarkerPlace(c.bearing, kScreen, drive);
        EXPECT_TRUE(Clear(fuelrun::LayOutMarker(p, c.bearing, 640).box, drive));
        // Moved round, not sent off across the screen.
        EXPECT_LT(engine::Distance(p, home), 420) << p.x << "," << p.y;
    }
}

TEST(PoliceMarker, ArrowPointsTheBearingAndTheDistanceSitsTowardTheMiddle) {
    fuelrun::MarkerLayout left = fuelrun::LayOutMarker({100, 360, 0}, -90, 640);
    EXPECT_NEAR(left.arrow.x, 100 - 44, 0.01f);
    EXPECT_NEAR(left.arrow.y, 360, 0.01f);
    EXPECT_GT(left.distance.x, 100);
    fuelrun::MarkerLayout right = fuelrun::LayOutMarker({1180, 658, 0}, 180, 640);
    EXPECT_NEAR(right.arrow.y, 658 + 44, 0.01f);
    EXPECT_LT(right.distance.x, 1180);
}

}  // namespace
