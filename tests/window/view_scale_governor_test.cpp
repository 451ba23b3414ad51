// The 3D view's size following the frame rate, on made-up devices: each says how long
// a frame takes at a given share of the window, and the display shows at most 60 a
// second.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "backends/gl/view_scale_governor.h"

namespace {
using backends::ViewScaleGovernor;
using Device = std::function<double(float scale)>;

constexpr double kDisplayFrame = 1.0 / 60.0;

// Frames that cost a fixed part plus a part that grows with the view's pixels, as a
// phone's graphics chip does.
Device PixelBound(double fixedMs, double viewMsAtOptimum) {
    return [=](float s) { return (fixedMs + viewMsAtOptimum * (s / 0.75) * (s / 0.75)) / 1000.0; };
}

struct Outcome {
    float scale = 0;      // at the end
    double meanFps = 0;   // over the last ten seconds
    int changes = 0;      // of the scale, over the whole run
};

Outcome Play(ViewScaleGovernor& g, const Device& device, double seconds, float nominal = 0.75f, float lowest = 0.5f) {
    Outcome r;
    float scale = nominal;
    double t = 0, lastTen = 0;
    int framesLastTen = 0;
    while (t < seconds) {
        double dt = std::max(kDisplayFrame, device(scale));
        t += dt;
        if (t > seconds - 10) lastTen += dt, ++framesLastTen;
        float next = g.Update(dt, nominal, lowest);
        if (next != scale) ++r.changes;
        scale = next;
    }
    r.scale = scale;
    r.meanFps = framesLastTen / lastTen;
    return r;
}

TEST(ViewScaleGovernor, SettlesWhereTheDeviceKeepsUp) {
    struct Case {
        const char* device;
        Device cost;
        float lowest, highest;  // where the view may settle
        double leastFps;
    };
    const Case cases[] = {
        {"fast: the quality's own size at the display's pace", PixelBound(4, 8), 0.75f, 0.75f, 59},
        {"just short of the display's pace: held, not shrunk for it", PixelBound(8, 9.9), 0.75f, 0.75f, 55},
        {"slow: shrinks until 55 a second", PixelBound(8, 22), 0.5f, 0.55f, 55},
        {"far too slow: the lowest, and as fast as that allows", PixelBound(20, 40), 0.5f, 0.5f, 24},
    };
    for (const Case& c : cases) {
        ViewScaleGovernor g;
        Outcome r = Play(g, c.cost, 60);
        EXPECT_GE(r.scale, c.lowest - 1e-4f) << c.device;
        EXPECT_LE(r.scale, c.highest + 1e-4f) << c.device;
        EXPECT_GE(r.meanFps, c.leastFps) << c.device;
    }
}

TEST(ViewScaleGovernor, ShrinksWithinSecondsAndGrowsBackWhenTheLoadGoes) {
    ViewScaleGovernor g;
    // Five steps down, half a second each.
    EXPECT_FLOAT_EQ(Play(g, PixelBound(20, 40), 3).scale, 0.5f);
    Outcome back = Play(g, PixelBound(4, 8), 8);
    EXPECT_FLOAT_EQ(back.scale, 0.75f);
}

TEST(ViewScaleGovernor, AGrowthTheDeviceCannotKeepUpWithIsTriedLessAndLessOften) {
    // Smooth at 0.6 and below, 45 a second above: the view must not flicker between them.
    Device cliff = [](float s) { return s > 0.6f + 1e-4f ? 1.0 / 45.0 : kDisplayFrame; };
    ViewScaleGovernor g;
    Outcome r = Play(g, cliff, 120);
    EXPECT_FLOAT_EQ(r.scale, 0.6f);
    // Three steps down, then each failed growth waits twice as long as the one before:
    // a handful of tries in two minutes, not one every second.
    EXPECT_LE(r.changes, 3 + 2 * 7);
    EXPECT_GE(r.meanFps, 57);
}

TEST(ViewScaleGovernor, HitchesAndQualityChanges) {
    ViewScaleGovernor g;
    // A hidden tab or a scene being built: long gaps between smooth frames shrink nothing.
    for (int i = 0; i < 20; ++i) {
        for (int f = 0; f < 120; ++f) g.Update(kDisplayFrame, 0.75f, 0.5f);
        g.Update(1.5, 0.75f, 0.5f);
    }
    EXPECT_FLOAT_EQ(g.scale(), 0.75f);
    // Shrunk at one quality, another starts from its own size.
    Play(g, PixelBound(20, 40), 5);
    EXPECT_FLOAT_EQ(g.scale(), 0.5f);
    EXPECT_FLOAT_EQ(g.Update(1.0 / 20.0, 1.0f, 0.8f), 1.0f);
    // A quality that keeps its size keeps it however slow the frames.
    ViewScaleGovernor fixed;
    EXPECT_FLOAT_EQ(Play(fixed, PixelBound(40, 60), 10, 1.0f, 1.0f).scale, 1.0f);
    // Every frame longer than a hitch (high on a phone's sharp screen, 2.7 a second at
    // the full view) is the drawing, not a hitch: the view shrinks to high's floor.
    ViewScaleGovernor high;
    EXPECT_FLOAT_EQ(Play(high, PixelBound(50, 180), 30, 1.0f, 0.6f).scale, 0.6f);
    // Two long gaps in a row (a scene built over two frames) are still a hitch.
    ViewScaleGovernor built;
    for (int i = 0; i < 20; ++i) {
        for (int f = 0; f < 120; ++f) built.Update(kDisplayFrame, 1.0f, 0.6f);
        built.Update(0.6, 1.0f, 0.6f);
        built.Update(0.6, 1.0f, 0.6f);
    }
    EXPECT_FLOAT_EQ(built.scale(), 1.0f);
}

}  // namespace
