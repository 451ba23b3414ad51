// The 1280x720 design shown in windows of every shape: scaled to fit the safe area,
// with each widget keeping its distance to the edges its anchor names.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/canvas_frame.h"

using namespace engine;

namespace {
// The tolerance absorbs rounding from dividing by the scale, and the label tells which case of a
// table failed.
void ExpectRect(const UiRect& got, const UiRect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}
}  // namespace

TEST(CanvasFrame, ScalesTheDesignToFitTheSafeAreaWithoutBars) {
    struct Case {
        const char* shape;
        float w, h;
        SafeInsets safe;
        float scale, width, height;
    };
    // The scale is the smaller of safe width / 1280 and safe height / 720, and the canvas is the
    // whole window divided by it. For 2340x1080 that is min(1.83, 1.5) = 1.5, giving 1560x720; for
    // 1024x768 it is min(0.8, 1.07) = 0.8, giving 1280x960. Margins of 64 on both sides leave 1152
    // pixels, so the scale is 0.9 and the canvas about 1422x800.
    const Case cases[] = {
        {"the design itself", 1280, 720, {}, 1, 1280, 720},
        {"high-density 16:9", 2560, 1440, {}, 2, 1280, 720},
        {"19.5:9 phone", 2340, 1080, {}, 1.5f, 1560, 720},
        {"21:9", 2520, 1080, {}, 1.5f, 1680, 720},
        {"4:3 tablet", 1024, 768, {}, 0.8f, 1280, 960},
        // A notch on the left: the design still fits between the margins.
        {"19.5:9 with a notch", 2340, 1080, {132, 0, 0, 0}, 1.5f, 1560, 720},
        {"16:9 with margins", 1280, 720, {64, 0, 64, 0}, 1152.0f / 1280, 1280 / (1152.0f / 1280), 800},
    };
    for (const Case& c : cases) {
        CanvasFrame f = CanvasFrame::ForWindow(c.w, c.h, c.safe);
        EXPECT_FLOAT_EQ(f.scale, c.scale) << c.shape;
        EXPECT_NEAR(f.width, c.width, 0.01f) << c.shape;
        EXPECT_NEAR(f.height, c.height, 0.01f) << c.shape;
        UiRect safe = f.SafeArea();
        // The slack is needed where the safe area fits exactly: 1152 / 0.9 should be 1280 but may
        // round to just below it.
        EXPECT_GE(safe.width + 0.01f, kCanvasWidth) << c.shape;
        EXPECT_GE(safe.height + 0.01f, kCanvasHeight) << c.shape;
    }
    // A window without any size must still give a positive scale, or later divisions by it would
    // produce infinities or NaN.
    CanvasFrame zero = CanvasFrame::ForWindow(0, 0);
    EXPECT_GT(zero.scale, 0);
    EXPECT_TRUE(std::isfinite(zero.width) && std::isfinite(zero.height));
}

TEST(CanvasFrame, AnchoredWidgetsKeepTheirDistanceToTheirEdges) {
    const UiRect button{20, 30, 100, 60};  // 1160 from the right, 630 from the bottom of the design
    CanvasFrame phone = CanvasFrame::ForWindow(2340, 1080);                // 1560x720
    CanvasFrame tablet = CanvasFrame::ForWindow(1024, 768);                // 1280x960
    // Insets are in window pixels, left first and right third: 90 / 1.5 = 60 and 1560 - 60 / 1.5 =
    // 1520 in canvas units.
    CanvasFrame notched = CanvasFrame::ForWindow(2340, 1080, {90, 0, 60, 0});  // safe 60..1520
    struct Case {
        const char* what;
        const CanvasFrame& frame;
        Anchoring anchoring;
        UiRect want;
    };
    // The room beyond the design is added in full for an end anchor, by half for a middle one and
    // not at all for a start one. The phone has 280 spare across, so x = 20 becomes 300, 160 or
    // 20. The notched safe area is 1460 wide and begins at 60, so 180 is spare: 80 at the left,
    // 170 in the centre, 260 at the right.
    const Case cases[] = {
        {"top left, phone", phone, kTopLeft, {20, 30, 100, 60}},
        {"top right, phone", phone, kTopRight, {300, 30, 100, 60}},
        {"centre, phone", phone, kCentre, {160, 30, 100, 60}},
        {"bottom right, tablet", tablet, kBottomRight, {20, 270, 100, 60}},
        {"left, tablet", tablet, kLeft, {20, 150, 100, 60}},
        {"top left, notch", notched, kTopLeft, {80, 30, 100, 60}},
        {"top right, notch", notched, kTopRight, {260, 30, 100, 60}},
        {"centre, notch", notched, kCentre, {170, 30, 100, 60}},
    };
    for (const Case& c : cases) ExpectRect(Place(button, c.anchoring, c.frame), c.want, c.what);
    // Edge to edge stretches to the window, whatever the anchor says.
    ExpectRect(Place({0, 0, 1280, 720}, kCentre, notched), {0, 0, 1560, 720}, "backdrop");
    // Stretching is decided for each axis separately. This strip spans only the width, so its y
    // follows the bottom anchor: 600 + 240 = 840.
    ExpectRect(Place({0, 600, 1280, 120}, kBottom, tablet), {0, 840, 1280, 120}, "bottom strip");
    ExpectRect(Place({1180, 0, 100, 720}, kRight, tablet), {1180, 0, 100, 960}, "right column");
}

TEST(CanvasFrame, AWidgetTakesTheAnchorOfItsNearestAnchoredObject) {
    Engine e;
    GameObject* hud = e.CreateObject("hud");
    hud->AddComponent<UiAnchor>()->anchoring = kBottomRight;
    // Has no anchor of its own, so the search from the pedal has to pass through it up to the hud.
    GameObject* group = e.CreateObject("group", hud);
    auto* inherited = e.CreateObject("pedal", group)->AddComponent<Image>();
    auto* own = e.CreateObject("speed", group)->AddComponent<Text>();
    // The nearest anchor replaces the hud's as a whole: kTop gives the middle across and the start
    // down, with nothing left of bottom right.
    own->gameObject().AddComponent<UiAnchor>()->anchoring = kTop;
    auto* loose = e.CreateObject("loose")->AddComponent<Image>();
    EXPECT_EQ(AnchoringOf(*inherited).x, Edge::End);
    EXPECT_EQ(AnchoringOf(*inherited).y, Edge::End);
    EXPECT_EQ(AnchoringOf(*own).x, Edge::Middle);
    EXPECT_EQ(AnchoringOf(*own).y, Edge::Start);
    EXPECT_EQ(AnchoringOf(*loose).x, Edge::Middle);
    EXPECT_EQ(AnchoringOf(*loose).y, Edge::Middle);
}
