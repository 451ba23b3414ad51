// The controls on screen as the hud-clear check and the police marker see them:
// labels fold into their plates, a marked group is one box, backdrops and empty texts
// are no controls, and anything shown is found whoever built it.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/hud_controls.h"

using namespace engine;

namespace {
template <typename W>
W* Put(Engine& e, GameObject* parent, const char* name, UiRect r) {
    auto* w = e.CreateObject(name, parent)->AddComponent<W>();
    w->rect = r;
    return w;
}
}  // namespace

TEST(HudControls, FoldLabelsIntoPlatesAndGroupsIntoOneBox) {
    Engine e;
    GameObject* hud = e.CreateObject("hud");
    Put<Image>(e, hud, "SpeedBack", {540, 14, 200, 120});
    Put<Text>(e, hud, "Speed", {540, 18, 200, 70})->text = "88";
    Put<Text>(e, hud, "Gear", {680, 84, 50, 36})->text = "2";
    GameObject* marker = e.CreateObject("Marker", hud);
    marker->AddComponent<UiControl>();
    Put<Image>(e, marker, "Badge", {100, 300, 56, 56});
    Put<Image>(e, marker, "Arrow", {140, 290, 30, 30});  // pokes out of the badge: still the marker
    Put<Text>(e, marker, "Far", {190, 312, 110, 32})->text = "85 m";
    Put<Image>(e, hud, "Backdrop", {0, 0, 1280, 720});      // a dimmed screen behind a menu
    Put<Text>(e, hud, "Empty", {600, 60, 100, 40});         // says nothing yet

    std::vector<ControlBox> shown = ShownControls(e);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(FirstOverlap(shown).has_value());
    const ControlBox& m = shown[0].group ? shown[0] : shown[1];
    EXPECT_EQ(m.group, marker);
    EXPECT_FLOAT_EQ(m.rect.x, 100);
    EXPECT_GT(m.rect.x + m.rect.width, 250);  // as far as the distance's words
    EXPECT_FLOAT_EQ(m.rect.y, 290);

    // The marker moved onto the read-out is caught, named by both.
    for (auto* name : {"Badge", "Arrow", "Far"}) {
        UiRect& r = e.Find(name)->GetComponent<Widget>()->rect;
        r.x += 480;
        r.y -= 250;
    }
    auto overlap = FirstOverlap(ShownControls(e));
    ASSERT_TRUE(overlap.has_value());
    EXPECT_NE(overlap->find("Badge"), std::string::npos);
    EXPECT_NE(overlap->find("SpeedBack"), std::string::npos);
    // Hidden, it counts no more.
    marker->SetActive(false);
    EXPECT_FALSE(FirstOverlap(ShownControls(e)).has_value());
}

TEST(HudControls, OverlapIsMoreThanSharingAnEdge) {
    struct Case {
        UiRect a, b;
        bool overlap;
    };
    const Case cases[] = {
        {{0, 0, 100, 100}, {100, 0, 50, 50}, false},  // side by side
        {{0, 0, 100, 100}, {0, 100, 50, 50}, false},  // one under the other
        {{0, 0, 100, 100}, {99, 99, 50, 50}, true},   // a corner over a corner
        {{0, 0, 100, 100}, {20, 20, 10, 10}, true},   // one inside
        {{0, 0, 100, 100}, {300, 300, 10, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlap);
        EXPECT_EQ(Overlap(c.b, c.a), c.overlap);
    }
    // A label only partly on a plate is two controls that overlap.
    auto folded = FoldIntoControls({{"Plate", {0, 0, 100, 40}}, {"Label", {80, 0, 60, 40}}});
    EXPECT_EQ(folded.size(), 2u);
    EXPECT_TRUE(FirstOverlap(folded).has_value());
}

TEST(HudControls, PlacedWhereTheWindowShowsThem) {
    // In a 21:9 window a control anchored to the right moves out to the right edge,
    // off a centred one it overlapped in the design.
    Engine e;
    GameObject* right = e.CreateObject("RightSide");
    right->AddComponent<UiAnchor>()->anchoring = kRight;
    Put<Image>(e, right, "Pedal", {600, 300, 100, 100});
    Put<Image>(e, e.CreateObject("Middle"), "Banner", {560, 300, 100, 100});
    EXPECT_TRUE(FirstOverlap(ShownControls(e)).has_value());
    e.SetCanvasFrame(CanvasFrame::ForWindow(2520, 1080));
    EXPECT_FALSE(FirstOverlap(ShownControls(e)).has_value());
}
