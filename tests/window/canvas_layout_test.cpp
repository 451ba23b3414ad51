// Mapping the 1280x720 widget canvas into windows of any shape.
#include <gtest/gtest.h>

#include <cmath>

#include "backends/sdl/canvas_layout.h"

namespace {
using backends::CanvasLayout;

TEST(CanvasLayout, ScalesByTheShorterSideAndCentres) {
    struct Case {
        float w, h, scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {1280, 720, 1, 0, 0},           // the canvas itself
        {2560, 1440, 2, 0, 0},          // high-density 16:9
        {640, 360, 0.5f, 0, 0},
        {2340, 1080, 1.5f, 210, 0},     // a tall phone in landscape: bars left and right
        {1280, 1024, 1, 0, 152},        // 5:4: bars above and below
        {720, 1280, 0.5625f, 0, 437.5f},  // portrait still shows all of the canvas
    };
    for (const Case& c : cases) {
        CanvasLayout l = CanvasLayout::ForWindow(c.w, c.h);
        EXPECT_FLOAT_EQ(l.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(l.offsetX, c.offsetX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(l.offsetY, c.offsetY) << c.w << "x" << c.h;
    }
}

TEST(CanvasLayout, WindowAndCanvasPointsConvertBothWays) {
    CanvasLayout l = CanvasLayout::ForWindow(2340, 1080);
    auto corner = l.ToWindow({1280, 720});
    EXPECT_FLOAT_EQ(corner.x, 2340 - 210);
    EXPECT_FLOAT_EQ(corner.y, 1080);
    auto back = l.ToCanvas(l.ToWindow({333, 444}));
    EXPECT_NEAR(back.x, 333, 1e-3);
    EXPECT_NEAR(back.y, 444, 1e-3);
    // A press on the bar lies outside the canvas.
    EXPECT_LT(l.ToCanvas({100, 500}).x, 0);
}

TEST(CanvasLayout, ZeroSizedWindowKeepsAUsableScale) {
    CanvasLayout l = CanvasLayout::ForWindow(0, 0);
    EXPECT_GT(l.scale, 0);
    auto p = l.ToCanvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
