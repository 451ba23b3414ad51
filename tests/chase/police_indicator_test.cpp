// Where the police indicator points: in view or not from the driving camera, the
// bearing seen from above, and its place on the border round the screen's middle.
#include <gtest/gtest.h>

#include <cmath>

#include "chase/police_indicator.h"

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

TEST(PoliceIndicator, StandsOnTheBorderOfTheScreensMiddleOnThePolicesSide) {
    using fuelrun::PoliceIndicator;
    const float cx = PoliceIndicator::kCentreX, cy = PoliceIndicator::kCentreY;
    const float hw = PoliceIndicator::kHalfWidth, hh = PoliceIndicator::kHalfHeight;
    struct Case {
        float bearing, x, y;
    };
    const Case cases[] = {{0, cx, cy - hh}, {90, cx + hw, cy}, {180, cx, cy + hh}, {-90, cx - hw, cy},
                          {45, cx + hh, cy - hh}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearing);
        engine::Vec3 p = fuelrun::IndicatorPlace(c.bearing);
        EXPECT_NEAR(p.x, c.x, 0.01f);
        EXPECT_NEAR(p.y, c.y, 0.01f);
    }
    // A 21:9 window: the box widens with the room the controls leave at the sides.
    engine::Vec3 wide = fuelrun::IndicatorPlace(90, 200, 0);
    EXPECT_NEAR(wide.x, cx + hw + 200, 0.01f);
    EXPECT_NEAR(fuelrun::IndicatorPlace(180, 200, 0).y, cy + hh, 0.01f);
}

}  // namespace
