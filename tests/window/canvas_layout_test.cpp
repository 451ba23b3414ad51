// Window points and canvas units, and presses on a window wider than the design.
#include <gtest/gtest.h>

#include "backends/sdl/canvas_layout.h"
#include "backends/sdl/pointer_router.h"
#include "backends/sdl/widget_order.h"
#include "engine/engine.h"

namespace {
using backends::CanvasLayout;

TEST(CanvasLayout, WindowAndCanvasPointsConvertBothWays) {
    CanvasLayout l = CanvasLayout::ForWindow(2340, 1080);
    auto corner = l.ToWindow({1560, 720});
    EXPECT_FLOAT_EQ(corner.x, 2340);  // no bars: the canvas reaches the window's corner
    EXPECT_FLOAT_EQ(corner.y, 1080);
    auto back = l.ToCanvas(l.ToWindow({333, 444}));
    EXPECT_NEAR(back.x, 333, 1e-3);
    EXPECT_NEAR(back.y, 444, 1e-3);
}

// A button kept by the right edge of a 19.5:9 window takes the press where it is drawn,
// not where the 16:9 design had it.
TEST(CanvasLayout, PressesFindAnchoredWidgetsWhereTheyAreDrawn) {
    engine::Engine e;
    auto* b = e.CreateObject("Button_Pause")->AddComponent<engine::Button>();
    b->rect = {1180, 20, 80, 64};
    b->gameObject().AddComponent<engine::UiAnchor>()->anchoring = engine::kTopRight;
    int clicks = 0;
    b->onClick = [&] { ++clicks; };
    backends::PointerRouter router;
    CanvasLayout phone = CanvasLayout::ForWindow(2340, 1080);
    router.SetLayout(phone);
    auto press = [&](float windowX, float windowY) {
        auto at = phone.ToCanvas({windowX, windowY});
        auto widgets = backends::VisibleWidgetsInDrawOrder(e);
        router.Handle({backends::PointerEvent::Kind::Down, 1, at}, widgets);
        router.Handle({backends::PointerEvent::Kind::Up, 1, at}, widgets);
    };
    press(1220 * 1.5f, 50 * 1.5f);  // the design's place: now empty
    EXPECT_EQ(clicks, 0);
    press((1220 + 280) * 1.5f, 50 * 1.5f);  // by the right edge
    EXPECT_EQ(clicks, 1);
}

}  // namespace
