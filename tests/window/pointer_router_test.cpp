// Fingers and the mouse on widgets: several fingers at once on the driving controls,
// buttons acting on release, overlays blocking what lies beneath them.
#include <gtest/gtest.h>

#include "backends/sdl/driver_input.h"
#include "backends/sdl/pointer_router.h"
#include "backends/sdl/widget_order.h"
#include "engine/engine.h"
#include "engine/ui/touch_controls.h"
#include "platform/driving_control_names.h"

namespace {
using backends::PointerEvent;
using Kind = backends::PointerEvent::Kind;
namespace names = platform::driving_controls;

class PointerRouterTest : public ::testing::Test {
protected:
    template <typename W>
    W* Add(const std::string& name, engine::UiRect r, engine::GameObject* parent = nullptr) {
        auto* w = e.CreateObject(name, parent)->AddComponent<W>();
        w->rect = r;
        return w;
    }
    void Send(Kind k, long id, float x, float y) { router.Handle({k, id, {x, y}}, backends::VisibleWidgetsInDrawOrder(e)); }
    void Hold(float dt = 1.0f / 60) { router.UpdateHeldControls(backends::VisibleWidgetsInDrawOrder(e), dt); }

    engine::Engine e;
    backends::PointerRouter router;
};

TEST_F(PointerRouterTest, TwoFingersHoldGasAndNitroTogether) {
    auto* gas = Add<engine::HoldButton>(names::kGasPedal, {1100, 500, 100, 200});
    auto* nitro = Add<engine::HoldButton>(names::kNitro, {1100, 350, 100, 100});
    auto* brake = Add<engine::HoldButton>(names::kBrakePedal, {950, 550, 100, 150});
    Send(Kind::Down, 1, 1150, 600);
    Send(Kind::Down, 2, 1150, 400);
    Hold();
    EXPECT_TRUE(gas->pressed);
    EXPECT_TRUE(nitro->pressed);
    EXPECT_FALSE(brake->pressed);

    // The first finger slides from the gas onto the brake; the second lets go.
    Send(Kind::Move, 1, 1000, 600);
    Send(Kind::Up, 2, 1150, 400);
    Hold();
    EXPECT_FALSE(gas->pressed);
    EXPECT_TRUE(brake->pressed);
    EXPECT_FALSE(nitro->pressed);
    EXPECT_EQ(router.pointersDown(), 1u);

    backends::OnScreenDriving screen;
    backends::DriveIntent intent = screen.Read(backends::FindDrivingControls(e));
    EXPECT_EQ(intent.brake, 1);
    EXPECT_EQ(intent.throttle, 0);
}

// Only a pointer that went down on no control drags the open screen (the camera's
// orbit); one that pressed a control, even when it slides off it, does not.
TEST_F(PointerRouterTest, DragsThatStartOnTheOpenScreenAreHandedOn) {
    Add<engine::Button>("Button_Tune", {100, 100, 200, 80});
    Send(Kind::Down, 1, 600, 400);
    Send(Kind::Move, 1, 650, 390);
    Send(Kind::Move, 1, 700, 420);
    Send(Kind::Down, 2, 150, 130);   // on the button
    Send(Kind::Move, 2, 500, 300);
    backends::CanvasPoint d = router.TakeFreeDrag();
    EXPECT_FLOAT_EQ(d.x, 100);
    EXPECT_FLOAT_EQ(d.y, 20);
    d = router.TakeFreeDrag();
    EXPECT_EQ(d.x, 0) << "taken once";
    Send(Kind::Up, 1, 700, 420);
    Send(Kind::Move, 1, 800, 420);  // no longer down
    EXPECT_EQ(router.TakeFreeDrag().x, 0);
}

TEST_F(PointerRouterTest, ButtonClicksOnReleaseOverItOnly) {
    auto* b = Add<engine::Button>("Button_Play", {100, 100, 200, 80});
    int clicks = 0;
    b->onClick = [&] { ++clicks; };
    Send(Kind::Down, backends::kMousePointer, 150, 130);
    EXPECT_TRUE(router.IsPressed(b));
    EXPECT_EQ(clicks, 0);  // nothing happens on the press itself
    Send(Kind::Up, backends::kMousePointer, 160, 140);
    EXPECT_EQ(clicks, 1);

    Send(Kind::Down, backends::kMousePointer, 150, 130);
    Send(Kind::Move, backends::kMousePointer, 600, 600);
    Send(Kind::Up, backends::kMousePointer, 600, 600);  // dragged off: cancelled
    EXPECT_EQ(clicks, 1);

    Send(Kind::Down, 7, 500, 500);  // pressed elsewhere, released over the button
    Send(Kind::Up, 7, 150, 130);
    EXPECT_EQ(clicks, 1);

    b->interactable = false;
    Send(Kind::Down, 3, 150, 130);
    Send(Kind::Up, 3, 150, 130);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, OverlayBlocksWhatIsBeneathAndLabelsPassToTheirButton) {
    auto* below = Add<engine::Button>("Button_Garage", {100, 100, 200, 80});
    int belowClicks = 0, closeClicks = 0;
    below->onClick = [&] { ++belowClicks; };
    auto* overlay = e.CreateObject("AdInterstitial");
    Add<engine::Image>("Backdrop", {0, 0, 1280, 720}, overlay)->color = {0, 0, 0, 0.8f};
    auto* close = Add<engine::Button>("Button_Close", {1180, 20, 80, 80}, overlay);
    close->onClick = [&] { ++closeClicks; };
    Add<engine::Text>("CloseLabel", {1180, 20, 80, 80}, &close->gameObject())->text = "X";
    Add<engine::Image>("CloseIcon", {1190, 30, 60, 60}, &close->gameObject())->sprite = "arrow_left";

    Send(Kind::Down, 1, 150, 130);
    Send(Kind::Up, 1, 150, 130);
    EXPECT_EQ(belowClicks, 0);
    Send(Kind::Down, 1, 1220, 60);  // on the icon, which belongs to the close button
    Send(Kind::Up, 1, 1220, 60);
    EXPECT_EQ(closeClicks, 1);

    overlay->SetActive(false);
    Send(Kind::Down, 1, 150, 130);
    Send(Kind::Up, 1, 150, 130);
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(PointerRouterTest, SteeringWheelTurnsWithItsFingerAndSpringsBack) {
    auto* wheel = Add<engine::SteeringWheelControl>(names::kSteeringWheel, {0, 400, 200, 200});
    auto* gas = Add<engine::HoldButton>(names::kGasPedal, {1100, 500, 100, 200});
    // Grab the top of the wheel, turn it a quarter to the right while another finger
    // holds the gas.
    Send(Kind::Down, 1, 100, 410);
    Send(Kind::Down, 2, 1150, 600);
    Send(Kind::Move, 1, 190, 500);
    Hold();
    EXPECT_TRUE(wheel->held);
    EXPECT_NEAR(wheel->steer, 90 / backends::PointerRouter::kWheelLockDegrees, 1e-3);
    EXPECT_TRUE(gas->pressed);
    // Turning past the lock holds full right.
    Send(Kind::Move, 1, 100, 590);
    EXPECT_FLOAT_EQ(wheel->steer, 1);
    // Leaving the wheel (finger still down) keeps the grip; letting go springs back.
    Send(Kind::Move, 1, 0, 300);
    EXPECT_LT(wheel->steer, 0);  // measured round the centre: now to the upper left
    Send(Kind::Up, 1, 0, 300);
    wheel->steer = 0.5f;
    Hold(0.1f);
    EXPECT_FALSE(wheel->held);
    EXPECT_NEAR(wheel->steer, 0.5f - backends::PointerRouter::kWheelReturnRate * 0.1f, 1e-4);
    Hold(1.0f);
    EXPECT_FLOAT_EQ(wheel->steer, 0);
}

TEST_F(PointerRouterTest, SliderFollowsItsPointerWithinRange) {
    auto* s = Add<engine::Slider>("Slider_Music", {100, 100, 400, 40});
    int changes = 0;
    s->onValueChanged = [&](engine::Slider&) { ++changes; };
    Send(Kind::Down, 1, 200, 120);
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    Send(Kind::Move, 1, 900, 120);
    EXPECT_FLOAT_EQ(s->value(), 1);
    Send(Kind::Move, 1, -50, 120);
    EXPECT_FLOAT_EQ(s->value(), 0);
    EXPECT_EQ(changes, 3);
    s->interactable = false;
    Send(Kind::Move, 1, 300, 120);
    EXPECT_FLOAT_EQ(s->value(), 0);
}

TEST_F(PointerRouterTest, HiddenControlsLetGo) {
    auto* panel = e.CreateObject("DrivingControls");
    auto* gas = Add<engine::HoldButton>(names::kGasPedal, {1100, 500, 100, 200}, panel);
    auto* wheel = Add<engine::SteeringWheelControl>(names::kSteeringWheel, {0, 400, 200, 200}, panel);
    Send(Kind::Down, 1, 1150, 600);
    Hold();
    ASSERT_TRUE(gas->pressed);
    wheel->steer = 0.7f;
    panel->SetActive(false);
    Hold();
    backends::ReleaseHiddenDrivingControls(backends::FindDrivingControls(e));
    EXPECT_FALSE(gas->pressed);
    EXPECT_EQ(wheel->steer, 0);
    backends::OnScreenDriving screen;
    EXPECT_EQ(screen.Read(backends::FindDrivingControls(e)).throttle, 0);
}

TEST(VisibleWidgets, DrawInHierarchyOrderSkippingHiddenOnes) {
    engine::Engine e;
    auto* a = e.CreateObject("A");
    auto* b = e.CreateObject("B");
    auto* a1 = e.CreateObject("A1", a);
    auto* hidden = e.CreateObject("Hidden", a);
    for (auto* o : {a, b, a1, hidden}) o->AddComponent<engine::Image>();
    hidden->SetActive(false);
    b->GetComponent<engine::Image>()->SetEnabled(false);
    auto order = backends::VisibleWidgetsInDrawOrder(e);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(&order[0]->gameObject(), a);
    EXPECT_EQ(&order[1]->gameObject(), a1);
}

}  // namespace

namespace {
TEST_F(PointerRouterTest, SmallButtonsTakeAFingertip) {
    auto* tiny = Add<engine::Button>("Button_Info", {600, 300, 20, 20});
    int clicks = 0;
    tiny->onClick = [&] { ++clicks; };
    Send(Kind::Down, 1, 590, 332);  // outside the drawn square, within finger reach
    Send(Kind::Up, 1, 590, 332);
    EXPECT_EQ(clicks, 1);
    Send(Kind::Down, 1, 560, 310);  // too far off
    Send(Kind::Up, 1, 560, 310);
    EXPECT_EQ(clicks, 1);
}
}  // namespace
