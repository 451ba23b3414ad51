#pragma once
// Holds the frame rate on a device that cannot fill the 3D view at its quality's size:
// a phone in the browser may have a slow graphics chip and three pixels for each of
// the page's. While frames come too slowly, the view is drawn at fewer pixels, a step
// at a time, down to the quality's lowest; once frames come at the display's pace again
// it grows back, waiting longer after each growth the device could not keep up with.
// The widgets stay at the window's full resolution throughout.
namespace backends {

class ViewScaleGovernor {
public:
    // Frames slower than this on average (55 a second) shrink the view: on a display of
    // 60 a second, fewer frames show as judder...
    static constexpr double kSlowFrameSeconds = 1.0 / 55.0;
    // ...and faster than this (57 a second: the display's pace, give or take) grow it.
    static constexpr double kSmoothFrameSeconds = 1.0 / 57.0;
    static constexpr double kWindowSeconds = 0.5;  // frames are judged half a second at a time
    static constexpr float kStep = 0.05f;          // share of the window per step
    // A longer gap than this (a hidden tab, a scene being built) says nothing of the
    // drawing: the half second it falls in is not judged...
    static constexpr double kHitchSeconds = 0.25;
    // ...unless it is one of so many in a row that it is the drawing itself: a phone
    // drawing a sharp screen at high may take half a second a frame.
    static constexpr int kSlowDeviceFrames = 3;

    // The time the last frame took; nominal is the quality's own share of the window and
    // lowest the least it may fall to. Returns the share to draw the next frame at. A
    // change of nominal or lowest (another quality) starts again from the new nominal.
    float Update(double frameSeconds, float nominal, float lowest);
    float scale() const { return scale_; }

private:
    void StartJudging();

    float scale_ = 0;
    float nominal_ = -1, lowest_ = -1;
    double windowTime_ = 0;
    int windowFrames_ = 0;
    bool hitch_ = false;
    bool slowDevice_ = false;  // kSlowDeviceFrames long gaps in a row in this half second
    int longInRow_ = 0;
    int smoothWindows_ = 0;     // judged in a row at the display's pace
    int windowsSinceGrowth_ = -1;  // -1: the last change was not a growth
    int growthWaitWindows_ = 0;    // smooth windows needed before the next growth
};

}  // namespace backends
