#pragma once
// The house adverts' widgets: built on objects kept across scene changes, so an
// advert that is up when a scene loads stays up.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/widget.h"

namespace platform {

// The banner strip along the bottom of the screen, built switched off.
engine::GameObject* BuildAdBanner(engine::Engine& engine);

// A full-screen advert: a backdrop, a headline, a line that counts down and a close
// button in the top right corner.
struct FullScreenAd {
    engine::GameObject* root = nullptr;
    engine::Text* countdown = nullptr;
    engine::Button* close = nullptr;
};

FullScreenAd BuildFullScreenAd(engine::Engine& engine, const std::string& name, const std::string& headline,
                               std::function<void()> onClose);

}  // namespace platform
