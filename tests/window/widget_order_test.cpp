// The widgets on screen and the driving controls follow the scene as it changes between
// frames, although the walk over the scene is kept from one frame to the next.
#include <gtest/gtest.h>

#include <algorithm>

#include "backends/sdl/widget_order.h"
#include "engine/engine.h"
#include "engine/ui/touch_controls.h"

namespace {

bool Shows(const engine::Engine& e, const engine::Widget* w) {
    auto shown = backends::VisibleWidgetsInDrawOrder(e);
    return std::find(shown.begin(), shown.end(), w) != shown.end();
}

TEST(WidgetOrder, FollowsObjectsAddedMovedHiddenAndDestroyed) {
    engine::Engine e;
    engine::GameObject* panel = e.CreateObject("Panel");
    auto* back = panel->AddComponent<engine::Image>();
    auto* button = e.CreateObject("Button", panel)->AddComponent<engine::Button>();
    EXPECT_EQ(backends::VisibleWidgetsInDrawOrder(e), (std::vector<engine::Widget*>{back, button}));

    // Made after the first walk: drawn last, on top.
    auto* pedal = e.CreateObject("Pedal")->AddComponent<engine::HoldButton>();
    EXPECT_EQ(backends::VisibleWidgetsInDrawOrder(e), (std::vector<engine::Widget*>{back, button, pedal}));
    EXPECT_EQ(backends::FindDrivingControls(e).holds, (std::vector<engine::HoldButton*>{pedal}));

    // Moved under the panel, it draws with the panel's children.
    pedal->gameObject().SetParent(panel);
    EXPECT_EQ(backends::VisibleWidgetsInDrawOrder(e), (std::vector<engine::Widget*>{back, button, pedal}));
    panel->SetActive(false);
    EXPECT_TRUE(backends::VisibleWidgetsInDrawOrder(e).empty());
    EXPECT_EQ(backends::FindDrivingControls(e).holds.size(), 1u);  // hidden controls are still found, to let go
    panel->SetActive(true);
    EXPECT_TRUE(Shows(e, pedal));

    // Going at the end of the frame: gone at once, and gone for good after it.
    e.Destroy(&pedal->gameObject());
    EXPECT_FALSE(Shows(e, pedal));
    EXPECT_TRUE(backends::FindDrivingControls(e).holds.empty());
    e.Frame(1.0f / 60);
    EXPECT_EQ(backends::VisibleWidgetsInDrawOrder(e), (std::vector<engine::Widget*>{back, button}));
    auto* wheel = e.CreateObject("Wheel")->AddComponent<engine::SteeringWheelControl>();
    EXPECT_EQ(backends::FindDrivingControls(e).wheels, (std::vector<engine::SteeringWheelControl*>{wheel}));
}

TEST(WidgetOrder, AnotherEngineIsWalkedAfresh) {
    {
        engine::Engine e;
        e.CreateObject("A")->AddComponent<engine::Image>();
        EXPECT_EQ(backends::VisibleWidgetsInDrawOrder(e).size(), 1u);
    }
    engine::Engine e;
    auto* second = e.CreateObject("B")->AddComponent<engine::Button>();
    EXPECT_EQ(backends::VisibleWidgetsInDrawOrder(e), (std::vector<engine::Widget*>{second}));
}

}  // namespace
