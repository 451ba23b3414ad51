#include "backends/gl/view_scale_governor.h"

#include <algorithm>

namespace backends {
namespace {
// Smooth half seconds before a growth: one second at first, doubled after each growth
// that the frames could not keep up with (the view changing size every few seconds
// shows more than a steady slightly smaller one), at most half a minute.
constexpr int kFirstGrowthWait = 2;
constexpr int kLongestGrowthWait = 60;
// A slow half second this soon after a growth says the growth was too much.
constexpr int kGrowthTrialWindows = 2;
constexpr float kSame = 1e-4f;
}  // namespace

void ViewScaleGovernor::StartJudging() {
    windowTime_ = 0;
    windowFrames_ = 0;
    hitch_ = false;
    slowDevice_ = false;
}

float ViewScaleGovernor::Update(double frameSeconds, float nominal, float lowest) {
    if (nominal != nominal_ || lowest != lowest_) {
        nominal_ = nominal;
        lowest_ = lowest;
        scale_ = nominal;
        StartJudging();
        smoothWindows_ = 0;
        windowsSinceGrowth_ = -1;
        growthWaitWindows_ = kFirstGrowthWait;
    }
    if (lowest_ >= nominal_) return scale_;  // this quality keeps its size
    if (frameSeconds > kHitchSeconds) {
        hitch_ = true;
        if (++longInRow_ >= kSlowDeviceFrames) slowDevice_ = true;
    } else {
        longInRow_ = 0;
    }
    windowTime_ += frameSeconds;
    ++windowFrames_;
    if (windowTime_ < kWindowSeconds) return scale_;
    const double mean = windowTime_ / windowFrames_;
    const bool hitch = hitch_ && !slowDevice_;
    StartJudging();
    if (hitch) return scale_;

    if (windowsSinceGrowth_ >= 0) ++windowsSinceGrowth_;
    if (mean > kSlowFrameSeconds) {
        smoothWindows_ = 0;
        if (scale_ > lowest_ + kSame) {
            if (windowsSinceGrowth_ >= 1 && windowsSinceGrowth_ <= kGrowthTrialWindows)
                growthWaitWindows_ = std::min(growthWaitWindows_ * 2, kLongestGrowthWait);
            scale_ = std::max(lowest_, scale_ - kStep);
        }
        windowsSinceGrowth_ = -1;
        return scale_;
    }
    if (windowsSinceGrowth_ > kGrowthTrialWindows) {
        // The last growth held: the next may come sooner again.
        growthWaitWindows_ = std::max(kFirstGrowthWait, growthWaitWindows_ / 2);
        windowsSinceGrowth_ = -1;
    }
    if (mean >= kSmoothFrameSeconds) {
        smoothWindows_ = 0;  // between the two paces: as it is
        return scale_;
    }
    if (++smoothWindows_ >= growthWaitWindows_ && scale_ < nominal_ - kSame) {
        scale_ = std::min(nominal_, scale_ + kStep);
        smoothWindows_ = 0;
        windowsSinceGrowth_ = 0;
    }
    return scale_;
}

}  // namespace backends
