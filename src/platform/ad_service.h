#pragma once
// The advertising service as the game uses it: a banner, an interstitial and a
// rewarded video. It is local and offline; how it fills and how the viewer answers are
// settings ("ads.cfg" beside the settings store) so every path can be played and
// tested. It exists once per run and survives scene changes. Reward handlers are
// always called on the main thread, from the frame loop.
//
// Its adverts are the game's own house adverts, drawn as ordinary widgets on objects
// kept across scene changes: "AdBanner" (a strip at the bottom), "AdInterstitial" and
// "AdRewarded" (full screen, each with a close button). All its timing runs on real
// time, so adverts load and play while the game's time scale is 0.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace platform {

struct AdReward {
    std::string type = "coins";
    double amount = 1;
};

enum class AdFill { Always, Never, AfterDelay };
enum class AdViewer { WatchToEnd, CloseEarly };

// The service's behaviour as read from "ads.cfg", a file in the settings store's
// format (tab-separated type, key, value), every line optional:
//   fuelrun-settings 1
//   s	fill	after_delay        (always, never, after_delay)
//   f	loadDelay	1
//   s	viewer	watch_to_end      (watch_to_end, close_early)
//   f	videoLength	5
struct AdConfig {
    AdFill fill = AdFill::AfterDelay;
    float loadDelay = 1.0f;    // seconds from a request to a loaded advert (AfterDelay)
    AdViewer viewer = AdViewer::WatchToEnd;
    float videoLength = 5.0f;  // seconds of a rewarded video

    // The file's settings; a missing file gives the defaults, a damaged one the
    // defaults and one log line.
    static AdConfig Load(const std::string& path);
    // The settings in a file's text, or nothing with *why set.
    static std::optional<AdConfig> Parse(const std::string& text, std::string* why);
    static std::string DefaultPath();  // engine::Paths::ConfigPath() + "/ads.cfg"

    // The words the file uses: "always", "never", "after_delay"; "watch_to_end",
    // "close_early". False for any other word.
    static bool ParseFill(const std::string& word, AdFill& out);
    static bool ParseViewer(const std::string& word, AdViewer& out);
};

class AdService : public engine::EngineSystem {
public:
    // The running engine's service, created with the settings of "ads.cfg" on first use.
    static AdService& Get();

    explicit AdService(engine::Engine& engine, AdConfig config = {});
    ~AdService() override;

    void ShowBanner();   // creates and requests it the first time; then makes it visible
    void HideBanner();   // stays loaded for the next show
    bool bannerVisible() const;

    bool IsInterstitialReady() const;
    void RequestInterstitial();  // unless one is loaded already
    void ShowInterstitial();     // only after IsInterstitialReady() said true

    // The handler replaces any earlier one; it runs once when the viewer has watched
    // to the end, never when the video is closed early (the viewer is told there is
    // no reward). Nothing happens when no video is loaded. pays: what the video earns,
    // shown under it ("2500 money").
    void ShowRewardedVideo(std::function<void(const AdReward&)> handler, std::string pays = {});
    bool IsRewardedVideoReady() const;

    // The close buttons of the full-screen adverts, as the viewer presses them. The
    // interstitial closes only once it has been up for 3 s; a rewarded video closed
    // before its end pays nothing.
    void CloseInterstitial();
    void CloseRewardedVideo();
    bool interstitialShowing() const;
    bool rewardedShowing() const;

    // Behaviour, for tests and scripts.
    void SetFill(AdFill fill);
    void SetViewer(AdViewer viewer);
    void SetLoadDelay(float seconds);
    void SetVideoLength(float seconds);
    // With an automatic viewer (headless runs) nobody presses the close buttons: the
    // viewer setting decides, an interstitial is closed as soon as it can be.
    void SetAutomaticViewer(bool automatic);
    AdFill fill() const;
    AdViewer viewer() const;
    const AdConfig& config() const;

    int interstitialsShown() const;
    int rewardedShown() const;
    int rewardsPaid() const;

    static constexpr float kInterstitialCloseDelay = 3.0f;

    void FrameEnd(float unscaledDt) override;
    void ObjectDestroyed(engine::GameObject& object) override;
    void SceneChanged() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
