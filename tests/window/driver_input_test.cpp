// Driving inputs from every source at once, and the small helpers of the window.
#include <gtest/gtest.h>

#include "backends/sdl/driver_input.h"
#include "backends/sdl/frame_stats.h"
#include "backends/sdl/link_opener.h"
#include "backends/sdl/tilt_steering.h"
#include "engine/engine.h"
#include "engine/ui/touch_controls.h"
#include "platform/driving_control_names.h"

namespace {
using backends::DriveAction;
using backends::DriveIntent;
namespace names = platform::driving_controls;

// Pedals and handbrake take the larger of the two sources, so throttle is max(1, 0.4) = 1.
// Steering is summed, -1 + 0.5 = -0.5, and the flags are set if either source sets them.
TEST(DriverInput, SourcesCombine) {
    DriveIntent keys{1, 0, -1, 0, false, false, false};
    // The values are positional: throttle, brake, steer, handbrake, then three flags with gearUp
    // in the middle, so reordering the fields would silently change this test.
    DriveIntent pad{0.4f, 0.6f, 0.5f, 1, true, false, true};
    DriveIntent r = backends::Combine(keys, pad);
    EXPECT_FLOAT_EQ(r.throttle, 1);     // strongest pedal
    EXPECT_FLOAT_EQ(r.brake, 0.6f);
    EXPECT_FLOAT_EQ(r.steer, -0.5f);    // steering adds up
    EXPECT_FLOAT_EQ(r.handbrake, 1);
    EXPECT_TRUE(r.nitro && r.gearDown && !r.gearUp);
    // The short braces leave the handbrake and flags at their defaults. The sum 0.8 + 0.9 = 1.7
    // has to come back as full lock.
    EXPECT_FLOAT_EQ(backends::Combine({0, 0, 0.8f}, {0, 0, 0.9f}).steer, 1);  // clamped
}

TEST(DriverInput, GearKeysCountOncePerPress) {
    backends::KeyboardDriving kb;
    kb.SetKey(DriveAction::GearUp, true);
    EXPECT_TRUE(kb.Intent().gearUp);
    // The press may be read until the frame ends. EndFrame uses it up, and a second key-down
    // without a release between must not start another.
    kb.EndFrame();
    kb.SetKey(DriveAction::GearUp, true);  // still held (a repeat)
    EXPECT_FALSE(kb.Intent().gearUp);
    kb.SetKey(DriveAction::GearUp, false);
    kb.SetKey(DriveAction::SteerLeft, true);
    kb.SetKey(DriveAction::SteerRight, true);
    EXPECT_FLOAT_EQ(kb.Intent().steer, 0);  // both arrows cancel out
}

TEST(DriverInput, OnScreenControlsAreFoundByName) {
    engine::Engine e;
    auto hold = [&](const char* name) { return e.CreateObject(name)->AddComponent<engine::HoldButton>(); };
    auto* gas = hold(names::kGasPedal);
    auto* right = hold(names::kSteerRight);
    auto* gearUp = hold(names::kGearUp);
    auto* handbrake = hold(names::kHandbrake);
    auto* wheel = e.CreateObject(names::kSteeringWheel)->AddComponent<engine::SteeringWheelControl>();
    // Pressed like the rest but under a name outside the driving controls, so it must neither be
    // picked up nor disturb the result.
    auto* stranger = hold("SomeOtherButton");
    gas->pressed = right->pressed = gearUp->pressed = handbrake->pressed = stranger->pressed = true;
    // Left on the wheel is negative. With the right button adding a full 1, the expected steer is
    // 1 - 0.25 = 0.75.
    wheel->steer = -0.25f;

    // One reader serves every read below because it remembers whether the gear button was already
    // down; a fresh one would report the held button as a new press.
    backends::OnScreenDriving screen;
    DriveIntent first = screen.Read(backends::FindDrivingControls(e));
    EXPECT_EQ(first.throttle, 1);
    EXPECT_FLOAT_EQ(first.steer, 0.75f);
    EXPECT_EQ(first.handbrake, 1);
    EXPECT_TRUE(first.gearUp);
    EXPECT_FALSE(first.nitro);
    EXPECT_FALSE(screen.Read(backends::FindDrivingControls(e)).gearUp);  // held on: no second gear change
    gearUp->pressed = false;
    // The result is dropped on purpose: this read lets the reader see the button up. Without it,
    // the press below would look like the same hold.
    screen.Read(backends::FindDrivingControls(e));
    gearUp->pressed = true;
    EXPECT_TRUE(screen.Read(backends::FindDrivingControls(e)).gearUp);

    auto v = backends::ToVehicleInput(first);
    EXPECT_EQ(v.throttle, 1);
    EXPECT_FLOAT_EQ(v.steer, 0.75f);
}

TEST(FrameStats, PercentilesByNearestRank) {
    backends::FrameStats s;
    EXPECT_EQ(s.Percentile(50), 0);
    // Recorded in seconds from 100 ms down to 1 ms, so the percentiles can't rely on arrival
    // order. With 100 samples the nearest rank for p is the p-th smallest: 95 gives 0.095 s.
    for (int i = 100; i >= 1; --i) s.Record(i / 1000.0);
    EXPECT_DOUBLE_EQ(s.Percentile(50), 0.050);
    EXPECT_DOUBLE_EQ(s.Percentile(95), 0.095);
    EXPECT_DOUBLE_EQ(s.Percentile(99), 0.099);
    EXPECT_DOUBLE_EQ(s.Percentile(100), 0.100);
    EXPECT_NE(s.Summary().find("median 50.00 ms, 95th 95.00 ms, 99th 99.00 ms over 100 frames"), std::string::npos);
}

TEST(TiltSteering, GravityAlongTheLongSideSteers) {
    constexpr float g = 9.80665f;
    EXPECT_EQ(backends::TiltSteering::SteerForGravity(0), 0);
    // 0.03 g is a tilt of about 1.7 degrees, and it must give exactly zero rather than a small
    // steer.
    EXPECT_EQ(backends::TiltSteering::SteerForGravity(g * 0.03f), 0);  // under the dead zone
    EXPECT_FLOAT_EQ(backends::TiltSteering::SteerForGravity(g), 1);
    // Twice gravity lies outside the range of an arcsine, so the reading has to be limited to full
    // left instead of turning into NaN.
    EXPECT_FLOAT_EQ(backends::TiltSteering::SteerForGravity(-2 * g), -1);
    // Gravity along the side grows with the sine of the tilt; 19 degrees is about 0.326 g and
    // should give half steer.
    float half = backends::TiltSteering::SteerForGravity(g * std::sin(19.0f * 3.14159265f / 180));
    EXPECT_NEAR(half, 0.5f, 0.01f);
}

TEST(LinkOpener, OnlyWebAndStoreAddressesGoOut) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The case with a line break has an accepted scheme, so checking the prefix alone would let it
    // through.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"market://details?id=com.example.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/\nrm -rf", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(backends::IsOpenableLink(c.url), c.ok) << c.url;
}

}  // namespace

#include "backends/sdl/keyboard_keys.h"

namespace {
TEST(KeyboardKeys, WindowKeysReachTheEngineAsItsKeys) {
    // The window library's codes for printable keys are their characters.
    EXPECT_EQ(backends::EngineKeyFor('a'), engine::Key::A);
    EXPECT_EQ(backends::EngineKeyFor('z'), engine::Key::Z);
    EXPECT_EQ(backends::EngineKeyFor('v'), engine::Key::V);
    EXPECT_EQ(backends::EngineKeyFor('0'), engine::Key::Num0);
    EXPECT_EQ(backends::EngineKeyFor('9'), engine::Key::Num9);
    // 27 and 127 are the ASCII codes of Escape and Delete, which have no printable character to
    // write here.
    EXPECT_EQ(backends::EngineKeyFor(27), engine::Key::Escape);
    EXPECT_EQ(backends::EngineKeyFor(' '), engine::Key::Space);
    EXPECT_EQ(backends::EngineKeyFor(127), engine::Key::Delete);
    // A key without an engine counterpart yields an empty result that tests as false, not some
    // default key.
    EXPECT_FALSE(backends::EngineKeyFor('#'));
}
}  // namespace
