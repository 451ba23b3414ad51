/*
 * Runs the game's own adverts, each unit as a small state machine: a request loads, a loaded
 * advert can be shown, and closing a full-screen one requests the next. The Show and Close calls
 * change phases and widgets, while FrameEnd moves the timers, closes adverts and pays rewards.
 * SceneChanged rebuilds what is on screen, and ObjectDestroyed drops pointers to objects that are
 * gone. All of them share State, where at most one full-screen advert is showing at a time.
 */
#include "platform/ad_service.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ad_overlays.h"

namespace platform {

namespace {
// One advert unit: nothing, a request on its way, a loaded advert, or one on screen.
struct AdSlot {
    // The banner stops at Loaded; whether it is seen depends on bannerVisible instead.
    enum class Phase { Empty, Loading, Loaded, Showing };
    Phase phase = Phase::Empty;
    float timer = 0;  // Loading: seconds left; Showing: seconds on screen
};
using Phase = AdSlot::Phase;

// Rounds up, so 4.2 seconds left reads "5" and "0" appears only when the time is up.
std::string SecondsText(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }
}  // namespace

struct AdService::State {
    engine::Engine* engine = nullptr;
    AdConfig config;
    // While set, FrameEnd closes the interstitial itself and follows the configured viewer's habit
    // of closing videos early.
    bool automatic = true;

    AdSlot banner;
    bool bannerVisible = false;
    engine::GameObject* bannerObject = nullptr;

    AdSlot interstitial;
    FullScreenAd interstitialAd;

    AdSlot rewarded;
    FullScreenAd rewardedAd;
    std::function<void(const AdReward&)> handler;
    std::string pays;  // what the video on screen pays, as the placement put it

    engine::GameObject* notice = nullptr;  // "no reward" after a video closed early
    float noticeLeft = 0;

    int interstitialsShown = 0;
    int rewardedShown = 0;
    int rewardsPaid = 0;

    // With Always the advert is ready at once. With Never it stays in Loading until the fill
    // setting changes.
    void Request(AdSlot& slot) {
        slot.phase = Phase::Loading;
        slot.timer = config.loadDelay;
        if (config.fill == AdFill::Always) slot.phase = Phase::Loaded;
    }

    // Reads the fill setting on each tick, so a change also reaches a request already waiting.
    // Under Never the timer stands still.
    void TickLoading(AdSlot& slot, float dt) {
        if (slot.phase != Phase::Loading) return;
        if (config.fill == AdFill::Always) slot.phase = Phase::Loaded;
        if (config.fill != AdFill::AfterDelay) return;
        slot.timer -= dt;
        if (slot.timer <= 0) slot.phase = Phase::Loaded;
    }

    bool fullScreenUp() const { return interstitial.phase == Phase::Showing || rewarded.phase == Phase::Showing; }

    // The banner needs both conditions, so this runs after either may have changed.
    void SyncBanner() {
        if (bannerObject) bannerObject->SetActive(bannerVisible && banner.phase == Phase::Loaded);
    }

    // The full-screen adverts' widgets, built at the end of the draw order so they
    // cover everything on screen.
    void BuildInterstitialAd(AdService& service) {
        interstitialAd = BuildFullScreenAd(*engine, "AdInterstitial", FullScreenKind::Interstitial,
                                           "Eleven cars are waiting in the garage", [&service] { service.CloseInterstitial(); });
        // Sets texts and buttons at once from the slot's timer, so an advert rebuilt halfway
        // through carries on where it was.
        RefreshOverlays();
    }
    void BuildRewardedAd(AdService& service) {
        rewardedAd = BuildFullScreenAd(*engine, "AdRewarded", FullScreenKind::Rewarded,
                                       "Outrun the police, beat the fuel gauge", [&service] { service.CloseRewardedVideo(); });
        RefreshOverlays();
    }
    // Countdowns and the interstitial's close button, from the time on screen.
    void RefreshOverlays() {
        if (interstitialAd.root) {
            // The timer counts up while showing. Once left reaches 0, the ring goes and the button
            // appears in the same pass.
            float left = kInterstitialCloseDelay - interstitial.timer;
            interstitialAd.countdown->text = left > 0 ? "You can close this in " + SecondsText(left) : "";
            // The ring counts down in the corner, then the close button takes its place.
            interstitialAd.ring->share = std::max(left, 0.0f) / kInterstitialCloseDelay;
            interstitialAd.ring->centre = SecondsText(left);
            interstitialAd.ring->gameObject().SetActive(left > 0);
            interstitialAd.close->gameObject().SetActive(left <= 0);
            interstitialAd.close->interactable = left <= 0;
        }
        if (rewardedAd.root) {
            float length = config.videoLength, left = length - rewarded.timer;
            // A length of 0 counts as fully played, which avoids dividing by zero. At 3 of 12
            // seconds played is 0.25 and the ring shows the other 0.75.
            float played = length > 0 ? std::min(rewarded.timer / length, 1.0f) : 1.0f;
            rewardedAd.countdown->text = "Reward in " + SecondsText(left);
            rewardedAd.ring->share = 1 - played;
            rewardedAd.ring->centre = SecondsText(left);
            rewardedAd.progress->fillAmount = played;
            rewardedAd.pays->text = pays.empty() ? "Watch to the end for your reward" : "Watch to the end: " + pays;
        }
    }
    void ShowNotice(const std::string& text) {
        // One notice at a time: a new one replaces the old and starts the full time again.
        if (notice) engine->Destroy(notice);
        notice = BuildAdNotice(*engine, text);
        noticeLeft = kNoticeSeconds;
    }
    void TickNotice(float dt) {
        if (!notice) return;
        noticeLeft -= dt;
        if (noticeLeft > 0) return;
        engine->Destroy(std::exchange(notice, nullptr));
    }
    static constexpr float kNoticeSeconds = 2.5f;
    // A scene load builds its widgets after ours: the adverts on screen are built
    // again so they stay on top.
    template <typename Build>
    void Rebuild(engine::GameObject*& root, Build build) {
        if (!root) return;
        // The field is emptied before building and the old object destroyed last. ObjectDestroyed
        // then sees an object that no field names, so the advert is not taken for closed and keeps
        // its phase and timer.
        engine::GameObject* old = std::exchange(root, nullptr);
        build();
        engine->Destroy(old);
    }

    // Takes a full-screen advert off the screen and asks for the next one.
    void EndShow(AdSlot& slot, FullScreenAd& ad) {
        if (ad.root) {
            // Cleared before Destroy so that ObjectDestroyed does not recognise the root and end
            // the same show a second time.
            engine::GameObject* root = std::exchange(ad.root, nullptr);
            engine->Destroy(root);
        }
        ad = {};
        slot = {};
        Request(slot);
    }
};

// Creates the service on first use and registers it with the engine, where later calls find it.
// The settings file is therefore read once per registered service.
AdService& AdService::Get() {
    engine::Engine& e = engine::Engine::Get();
    if (auto* s = e.GetSystem<AdService>()) return *s;
    auto service = std::make_shared<AdService>(e, AdConfig::Load(AdConfig::DefaultPath()));
    // Taken before the move, which leaves service empty.
    AdService* raw = service.get();
    e.AddSystem(std::move(service));
    return *raw;
}

AdService::AdService(engine::Engine& engine, AdConfig config) : state_(std::make_unique<State>()) {
    state_->engine = &engine;
    state_->config = config;
    // The service keeps one advert of each full-screen kind ready from the start.
    state_->Request(state_->interstitial);
    state_->Request(state_->rewarded);
}

// Defined here because State has to be a complete type where its unique_ptr deletes it.
AdService::~AdService() = default;

void AdService::ShowBanner() {
    State& s = *state_;
    // Builds and requests on the first call, or after the banner object was destroyed; other calls
    // just make it visible.
    if (!s.bannerObject && s.banner.phase == Phase::Empty) {
        s.bannerObject = BuildAdBanner(*s.engine);
        s.Request(s.banner);
    }
    s.bannerVisible = true;
    s.SyncBanner();
}

void AdService::HideBanner() {
    // Keeps the object and its loaded advert, so showing it again needs no new request.
    state_->bannerVisible = false;
    state_->SyncBanner();
}

bool AdService::bannerVisible() const { return state_->bannerVisible; }

bool AdService::IsInterstitialReady() const { return state_->interstitial.phase == Phase::Loaded; }

void AdService::RequestInterstitial() {
    Phase p = state_->interstitial.phase;
    // A request still loading is not protected here: asking again starts its delay over.
    if (p == Phase::Loaded || p == Phase::Showing) return;
    state_->Request(state_->interstitial);
}

void AdService::ShowInterstitial() {
    State& s = *state_;
    // A call that comes too early is dropped, not remembered for later.
    if (s.interstitial.phase != Phase::Loaded || s.fullScreenUp()) return;
    s.interstitial = {Phase::Showing, 0};
    s.BuildInterstitialAd(*this);
    ++s.interstitialsShown;
}

void AdService::CloseInterstitial() {
    State& s = *state_;
    // The time check lets FrameEnd call this on every frame and a button press come at any moment.
    if (s.interstitial.phase != Phase::Showing || s.interstitial.timer < kInterstitialCloseDelay) return;
    s.EndShow(s.interstitial, s.interstitialAd);
}

bool AdService::interstitialShowing() const { return state_->interstitial.phase == Phase::Showing; }

void AdService::ShowRewardedVideo(std::function<void(const AdReward&)> handler, std::string pays) {
    State& s = *state_;
    // Taken on every call, even when no video starts, so a call during a running video changes who
    // receives its reward. The text on screen stays as it was for that video.
    s.handler = std::move(handler);
    if (s.rewarded.phase != Phase::Showing) s.pays = std::move(pays);
    if (s.rewarded.phase != Phase::Loaded || s.fullScreenUp()) return;
    s.rewarded = {Phase::Showing, 0};
    s.BuildRewardedAd(*this);
    ++s.rewardedShown;
}

bool AdService::IsRewardedVideoReady() const { return state_->rewarded.phase == Phase::Loaded; }

void AdService::CloseRewardedVideo() {
    State& s = *state_;
    if (s.rewarded.phase != Phase::Showing) return;
    // Closed before the end: the video goes and nothing is paid, which the viewer is told.
    s.EndShow(s.rewarded, s.rewardedAd);
    // Shown after the video's widgets are gone. The handler is not called on this path.
    s.ShowNotice("Closed early: no reward");
}

bool AdService::rewardedShowing() const { return state_->rewarded.phase == Phase::Showing; }

void AdService::FrameEnd(float dt) {
    State& s = *state_;
    // Loading is ticked before shows can end, so a request made by EndShow below starts its delay
    // on the next frame.
    s.TickLoading(s.banner, dt);
    s.TickLoading(s.interstitial, dt);
    s.TickLoading(s.rewarded, dt);
    s.TickNotice(dt);
    s.SyncBanner();

    if (s.interstitial.phase == Phase::Showing) {
        s.interstitial.timer += dt;
        if (s.automatic) CloseInterstitial();  // closes once it may
    }
    if (s.rewarded.phase == Phase::Showing) {
        s.rewarded.timer += dt;
        float length = s.config.videoLength;
        // Checked before the normal end: with a length of 12 this viewer leaves at 6 seconds and
        // is paid nothing.
        if (s.automatic && s.config.viewer == AdViewer::CloseEarly && s.rewarded.timer >= length * 0.5f) {
            CloseRewardedVideo();
        } else if (s.rewarded.timer >= length) {
            // Watched to the end: the video goes first, then the reward is paid once.
            s.EndShow(s.rewarded, s.rewardedAd);
            ++s.rewardsPaid;
            // Called through a copy because the handler may ask for another video, which replaces
            // s.handler while it runs. The show has already ended by then, so such a call finds
            // consistent state.
            if (auto pay = s.handler) pay(AdReward{});
        }
    }
    // Last, so that the widgets show this frame's timers and any advert the handler opened.
    s.RefreshOverlays();
}

void AdService::SceneChanged() {
    State& s = *state_;
    s.Rebuild(s.bannerObject, [&] {
        s.bannerObject = BuildAdBanner(*s.engine);
        // A new banner is built switched off, so its visibility has to be applied again.
        s.SyncBanner();
    });
    s.Rebuild(s.interstitialAd.root, [&] { s.BuildInterstitialAd(*this); });
    s.Rebuild(s.rewardedAd.root, [&] { s.BuildRewardedAd(*this); });
    // Rebuilt last to lie above the other adverts. noticeLeft is untouched, so it stays only for
    // the time it had left.
    s.Rebuild(s.notice, [&] { s.notice = BuildAdNotice(*s.engine, "Closed early: no reward"); });
}

void AdService::ObjectDestroyed(engine::GameObject& object) {
    State& s = *state_;
    if (&object == s.bannerObject) {
        s.bannerObject = nullptr;
        // Back to Empty along with the null pointer, the two conditions under which ShowBanner
        // builds a new one.
        s.banner = {};
    }
    if (&object == s.notice) s.notice = nullptr;
    // Someone else took a full-screen advert away: it counts as closed, unpaid.
    if (&object == s.interstitialAd.root) {
        // Nulled first so that EndShow skips destroying an object already on its way out; it still
        // resets the slot and requests the next advert.
        s.interstitialAd.root = nullptr;
        s.EndShow(s.interstitial, s.interstitialAd);
    }
    if (&object == s.rewardedAd.root) {
        s.rewardedAd.root = nullptr;
        s.EndShow(s.rewarded, s.rewardedAd);
    }
}

// Affects requests still loading from the next tick on; an advert already loaded stays loaded.
void AdService::SetFill(AdFill fill) { state_->config.fill = fill; }
void AdService::SetViewer(AdViewer viewer) { state_->config.viewer = viewer; }
// Negative values become 0. A request already waiting keeps the delay it started with.
void AdService::SetLoadDelay(float seconds) { state_->config.loadDelay = seconds < 0 ? 0 : seconds; }
// Read on each frame, so a new length also applies to a video already playing: shortened below the
// time played, it ends at the next FrameEnd.
void AdService::SetVideoLength(float seconds) { state_->config.videoLength = seconds < 0 ? 0 : seconds; }
void AdService::SetAutomaticViewer(bool automatic) { state_->automatic = automatic; }
AdFill AdService::fill() const { return state_->config.fill; }
AdViewer AdService::viewer() const { return state_->config.viewer; }
const AdConfig& AdService::config() const { return state_->config; }
int AdService::interstitialsShown() const { return state_->interstitialsShown; }
int AdService::rewardedShown() const { return state_->rewardedShown; }
int AdService::rewardsPaid() const { return state_->rewardsPaid; }

}  // namespace platform
