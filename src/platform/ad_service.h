#pragma once
// The advertising service as the game uses it: a banner, an interstitial and a
// rewarded video. It is local and offline; how it fills and how the viewer answers are
// settings ("ads.cfg" beside the settings store) so every path can be played and
// tested. It exists once per run and survives scene changes. Reward handlers are
// always called on the main thread, from the frame loop.
#include <functional>
#include <string>

namespace platform {

struct AdReward {
    std::string type = "coins";
    double amount = 1;
};

enum class AdFill { Always, Never, AfterDelay };
enum class AdViewer { WatchToEnd, CloseEarly };

class AdService {
public:
    static AdService& Get();

    void ShowBanner();   // creates and requests it the first time; then makes it visible
    void HideBanner();   // stays loaded for the next show
    bool bannerVisible() const;

    bool IsInterstitialReady() const;
    void RequestInterstitial();  // unless one is loaded already
    void ShowInterstitial();     // only after IsInterstitialReady() said true

    // The handler replaces any earlier one; it runs once when the viewer has watched
    // to the end, never when the video is closed early.
    void ShowRewardedVideo(std::function<void(const AdReward&)> handler);

    // Behaviour, for tests and scripts.
    void SetFill(AdFill fill);
    void SetViewer(AdViewer viewer);
    void SetLoadDelay(float seconds);
    AdFill fill() const;
    AdViewer viewer() const;

    int interstitialsShown() const;
    int rewardedShown() const;
};

}  // namespace platform
