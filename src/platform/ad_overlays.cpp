#include "platform/ad_overlays.h"

#include "engine/anim/panel_intro.h"
#include "engine/ui/canvas_frame.h"
#include "platform/links.h"

namespace platform {

namespace {
// Each widget gets an object of its own under the parent. The object belongs to the engine, so the
// returned pointer is valid only while the root lives.
template <typename W>
W* AddWidget(engine::Engine& engine, engine::GameObject* parent, const std::string& name, engine::UiRect rect) {
    auto* w = engine.CreateObject(name, parent)->AddComponent<W>();
    w->rect = rect;
    return w;
}

// Marking the root is what keeps an advert through a scene load; the children hang below it.
engine::GameObject* NewRoot(engine::Engine& engine, const std::string& name) {
    engine::GameObject* root = engine.CreateObject(name);
    engine.DontDestroyOnLoad(root);
    root->AddComponent<engine::PanelIntro>();  // comes in rather than popping up
    return root;
}
}  // namespace

engine::GameObject* BuildAdBanner(engine::Engine& engine) {
    engine::GameObject* root = NewRoot(engine, "AdBanner");
    root->SetActive(false);
    root->AddComponent<engine::UiAnchor>()->anchoring = engine::kBottom;
    const float h = 84;  // a thumb high on a phone held sideways, as it can be tapped
    auto* strip = AddWidget<engine::Image>(engine, root, "Strip", {0, engine::kCanvasHeight - h, engine::kCanvasWidth, h});
    strip->color = engine::Color::Rgb(18, 22, 30, 0.95f);
    strip->roundCorners = false;
    // The strip runs down to the window's bottom edge, under a phone's home bar too; its
    // words stay in the safe area.
    strip->gameObject().AddComponent<engine::UiAnchor>()->anchoring = {engine::Edge::Middle, engine::Edge::End, true};
    // The game's own advert: a tap tells a friend of it. Its words are the button's, and
    // the button keeps inside the safe area while the strip runs to the window's edges.
    auto* tell = AddWidget<engine::Button>(engine, root, "Button_TellAFriend",
                                           {24, engine::kCanvasHeight - h, engine::kCanvasWidth - 48, h});
    tell->color = engine::Color::Rgb(0, 0, 0, 0);
    tell->label = "FUEL RUN: eleven cars, one tank, the police on your tail. Tell a friend!";
    tell->fontSize = 24;
    tell->labelColor = engine::Color::Rgb(255, 200, 60);
    tell->onClick = [] { Links::Share(); };
    return root;
}

FullScreenAd BuildFullScreenAd(engine::Engine& engine, const std::string& name, FullScreenKind kind,
                               const std::string& headline, std::function<void()> onClose) {
    FullScreenAd ad;
    ad.root = NewRoot(engine, name);
    auto* backdrop = AddWidget<engine::Image>(engine, ad.root, "Backdrop", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    backdrop->color = engine::Color::Rgb(10, 12, 18);
    backdrop->roundCorners = false;
    // The poster: a car racing out of town at dusk, with the police behind.
    auto* poster = AddWidget<engine::Image>(engine, ad.root, "Poster", {170, 40, 940, 480});
    poster->sprite = "ad_poster";
    auto* brand = AddWidget<engine::Text>(engine, ad.root, "Brand", {260, 60, 760, 110});
    brand->text = "FUEL RUN";
    brand->fontSize = 96;
    brand->outline = 6;
    brand->color = engine::Color::Rgb(255, 200, 60);
    auto* ribbon = AddWidget<engine::Image>(engine, ad.root, "Ribbon", {290, 178, 700, 60});
    ribbon->color = engine::Color::Rgb(200, 30, 40, 0.92f);
    auto* title = AddWidget<engine::Text>(engine, ad.root, "Headline", {300, 178, 680, 60});
    title->text = headline;
    title->fontSize = 28;
    auto* tagBack = AddWidget<engine::Image>(engine, ad.root, "AdTagBack", {184, 52, 56, 30});
    tagBack->color = engine::Color::Rgb(255, 200, 60);
    auto* tag = AddWidget<engine::Text>(engine, ad.root, "AdTag", {184, 52, 56, 30});
    tag->text = "AD";
    tag->fontSize = 20;
    tag->color = engine::Color::Rgb(20, 20, 24);
    ad.countdown = AddWidget<engine::Text>(engine, ad.root, "Countdown", {340, 540, 600, 48});
    ad.countdown->fontSize = 26;
    ad.countdown->color = engine::Color::Rgb(170, 176, 186);
    ad.ring = AddWidget<engine::ProgressRing>(engine, ad.root, "CountdownRing", {1176, 16, 80, 80});

    bool rewarded = kind == FullScreenKind::Rewarded;
    engine::UiRect closeRect = rewarded ? engine::UiRect{24, 16, 140, 84} : engine::UiRect{1116, 16, 140, 84};
    ad.close = AddWidget<engine::Button>(engine, ad.root, "Close", closeRect);
    ad.close->label = "CLOSE";
    ad.close->fontSize = 26;
    ad.close->color = engine::Color::Rgb(60, 64, 74, 0.95f);
    ad.close->onClick = std::move(onClose);
    if (!rewarded) ad.close->gameObject().SetActive(false);  // shown once it may be pressed
    // The corners' controls stay in the window's corners on any shape.
    ad.close->gameObject().AddComponent<engine::UiAnchor>()->anchoring = rewarded ? engine::kTopLeft : engine::kTopRight;
    ad.ring->gameObject().AddComponent<engine::UiAnchor>()->anchoring = engine::kTopRight;
    if (rewarded) {
        ad.pays = AddWidget<engine::Text>(engine, ad.root, "Pays", {170, 596, 940, 44});
        ad.pays->fontSize = 28;
        ad.pays->color = engine::Color::Rgb(255, 204, 51);
        auto* track = AddWidget<engine::Image>(engine, ad.root, "ProgressTrack", {170, 650, 940, 22});
        track->color = engine::Color::Rgb(50, 54, 64);
        ad.progress = AddWidget<engine::Image>(engine, ad.root, "Progress", {170, 650, 940, 22});
        ad.progress->color = engine::Color::Rgb(255, 200, 60);
        ad.progress->fillAmount = 0;
    }
    return ad;
}

// Has no timer or button of its own, so it stays until the service destroys it.
engine::GameObject* BuildAdNotice(engine::Engine& engine, const std::string& text) {
    engine::GameObject* root = NewRoot(engine, "AdNotice");
    auto* back = AddWidget<engine::Image>(engine, root, "Back", {390, 300, 500, 110});
    back->color = engine::Color::Rgb(20, 22, 30, 0.96f);
    auto* line = AddWidget<engine::Text>(engine, root, "Text", {400, 300, 480, 110});
    line->text = text;
    line->fontSize = 30;
    return root;
}

}  // namespace platform
