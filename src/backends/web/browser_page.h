#pragma once
// The game's side of its web page (page/page.js): the page's title and console, the
// copy of the game's folders in the browser's storage, the save's export and import,
// the phone's safe area, and a small status read by the page's tests.
#include <string>

#include "backends/gl/scene_renderer.h"
#include "engine/ui/canvas_frame.h"

namespace engine {
class Engine;
}

namespace backends {

// Shows a script's outcome in the console and as the page's title.
void ShowOutcomeOnPage(const std::string& text);

// Joins the game to the page: after every file the game writes, the page copies the
// game's folders to the browser's storage (it also does when it is hidden), and the
// settings offer the save's export and import. Before the first frame.
void ConnectToPage(engine::Engine& engine);

// The page's safe-area insets (CSS env(safe-area-inset-*)) in CSS pixels, which are
// the window's points; the page passes them at start and whenever they change.
engine::SafeInsets PageSafeInsets();

// What the last frame's 3D view cost and the share of the window it was drawn at, for
// the status the page's tests and benchmark read.
SceneDrawStats& PageDrawStats();

}  // namespace backends
