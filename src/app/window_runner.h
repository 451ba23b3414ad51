#pragma once
// Playing in a window: what main() calls when --headless is not given.
#include "app/command_line.h"

namespace engine {
class Engine;
}

namespace backends {
struct WindowOptions;
}

namespace app {

// The window's size, full screen and safe area as the command line asks.
void ApplyWindowShape(const CommandLine& commandLine, backends::WindowOptions& options);

// Runs the engine in a window until the player closes it or the game quits. --stats
// prints frame-time percentiles at the end; --frames stops after that many frames.
// Without a display (or in a build without the window) it prints one line pointing
// to --headless and returns non-zero.
int RunWindowed(engine::Engine& engine, const CommandLine& commandLine);

}  // namespace app
