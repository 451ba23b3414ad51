#include "platform/ad_overlays.h"

#include "engine/ui/canvas_frame.h"

namespace platform {

namespace {
template <typename W>
W* AddWidget(engine::Engine& engine, engine::GameObject* parent, const std::string& name, engine::UiRect rect) {
    auto* w = engine.CreateObject(name, parent)->AddComponent<W>();
    w->rect = rect;
    return w;
}

engine::GameObject* NewRoot(engine::Engine& engine, const std::string& name) {
    engine::GameObject* root = engine.CreateObject(name);
    engine.DontDestroyOnLoad(root);
    return root;
}
}  // namespace

engine::GameObject* BuildAdBanner(engine::Engine& engine) {
    engine::GameObject* root = NewRoot(engine, "AdBanner");
    root->SetActive(false);
    root->AddComponent<engine::UiAnchor>()->anchoring = engine::kBottom;
    const float h = 64;
    auto* strip = AddWidget<engine::Image>(engine, root, "Strip", {0, engine::kCanvasHeight - h, engine::kCanvasWidth, h});
    strip->color = engine::Color::Rgb(18, 22, 30, 0.95f);
    strip->roundCorners = false;
    auto* text = AddWidget<engine::Text>(engine, root, "Text", {0, engine::kCanvasHeight - h, engine::kCanvasWidth, h});
    text->text = "FUEL RUN: eleven cars, one tank, the police on your tail. Tell a friend!";
    text->fontSize = 24;
    text->color = engine::Color::Rgb(255, 200, 60);
    return root;
}

FullScreenAd BuildFullScreenAd(engine::Engine& engine, const std::string& name, const std::string& headline,
                               std::function<void()> onClose) {
    FullScreenAd ad;
    ad.root = NewRoot(engine, name);
    auto* backdrop = AddWidget<engine::Image>(engine, ad.root, "Backdrop", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    backdrop->color = engine::Color::Rgb(10, 12, 18);
    backdrop->roundCorners = false;
    auto* title = AddWidget<engine::Text>(engine, ad.root, "Headline", {140, 250, 1000, 120});
    title->text = headline;
    title->fontSize = 48;
    title->color = engine::Color::Rgb(255, 200, 60);
    ad.countdown = AddWidget<engine::Text>(engine, ad.root, "Countdown", {340, 420, 600, 60});
    ad.countdown->fontSize = 30;
    ad.close = AddWidget<engine::Button>(engine, ad.root, "Close", {1120, 24, 136, 56});
    ad.close->label = "Close";
    ad.close->gameObject().AddComponent<engine::UiAnchor>()->anchoring = engine::kTopRight;
    ad.close->onClick = std::move(onClose);
    return ad;
}

}  // namespace platform
