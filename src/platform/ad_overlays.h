#pragma once
// The house adverts' widgets: built on objects kept across scene changes, so an
// advert that is up when a scene loads stays up.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/progress_ring.h"
#include "engine/ui/widget.h"

namespace platform {

// The banner strip along the bottom of the screen, built switched off.
engine::GameObject* BuildAdBanner(engine::Engine& engine);

// A full-screen advert: the game's own poster with its name and a headline, a ring
// and a line that count down, and a close button. The interstitial's close button
// takes the ring's place in the top right corner once it may be pressed; the rewarded
// video's is in the top left from the start, and a bar along the bottom shows how far
// the video has played and what it pays.
struct FullScreenAd {
    engine::GameObject* root = nullptr;
    engine::Text* countdown = nullptr;
    engine::ProgressRing* ring = nullptr;
    engine::Button* close = nullptr;
    engine::Image* progress = nullptr;  // rewarded video only
    engine::Text* pays = nullptr;       // rewarded video only
};

enum class FullScreenKind { Interstitial, Rewarded };

FullScreenAd BuildFullScreenAd(engine::Engine& engine, const std::string& name, FullScreenKind kind,
                               const std::string& headline, std::function<void()> onClose);

// A short message over everything for a few seconds ("no reward" after a video closed
// early); the service takes it away.
engine::GameObject* BuildAdNotice(engine::Engine& engine, const std::string& text);

}  // namespace platform
