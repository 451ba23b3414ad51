/*
 * Turns the command line into window options and runs the engine in a window, or reports that the
 * build has none. The shape settings are separate because scripted window runs apply them too.
 */
#include "app/window_runner.h"

#include <cstdio>

#ifdef FUELRUN_HAS_WINDOW
#include "backends/sdl/run_window.h"
#endif
#ifdef __EMSCRIPTEN__
#include "backends/web/browser_page.h"
#endif

namespace app {

#ifdef FUELRUN_HAS_WINDOW
void ApplyWindowShape(const CommandLine& commandLine, backends::WindowOptions& options) {
    options.width = commandLine.windowWidth;
    options.height = commandLine.windowHeight;
    options.fullscreen = commandLine.fullscreen;
    options.safeArea = {static_cast<float>(commandLine.safeLeft), static_cast<float>(commandLine.safeTop),
                        static_cast<float>(commandLine.safeRight), static_cast<float>(commandLine.safeBottom)};
#ifdef __EMSCRIPTEN__
    options.platformSafeArea = backends::PageSafeInsets;
#endif
}
#endif

int RunWindowed(engine::Engine& engine, const CommandLine& commandLine) {
#ifdef FUELRUN_HAS_WINDOW
    backends::WindowOptions options;
    ApplyWindowShape(commandLine, options);
    options.stats = commandLine.stats;
    // Without a frame count on the command line, the default in WindowOptions stands.
    if (commandLine.frames) options.maxFrames = *commandLine.frames;
#ifdef __EMSCRIPTEN__
    // An explicit setting wins on either platform; left unset, scaling is on in the browser and
    // off elsewhere.
    options.adaptiveViewScale = commandLine.adaptiveViewScale.value_or(true);
    options.drawStats = &backends::PageDrawStats();
#else
    options.adaptiveViewScale = commandLine.adaptiveViewScale.value_or(false);
#endif
    return backends::RunWindow(engine, options);
#else
    (void)engine;
    (void)commandLine;
    std::fprintf(stderr, "fuelrun: this build has no window; run with --headless\n");
    // RunScriptInWindow returns the same code in a build without a window.
    return 3;
#endif
}

}  // namespace app
