#include "app/window_runner.h"

#include <cstdio>

#ifdef FUELRUN_HAS_WINDOW
#include "backends/sdl/run_window.h"
#endif

namespace app {

int RunWindowed(engine::Engine& engine, const CommandLine& commandLine) {
#ifdef FUELRUN_HAS_WINDOW
    backends::WindowOptions options;
    options.stats = commandLine.stats;
    if (commandLine.frames) options.maxFrames = *commandLine.frames;
    return backends::RunWindow(engine, options);
#else
    (void)engine;
    (void)commandLine;
    std::fprintf(stderr, "fuelrun: this build has no window; run with --headless\n");
    return 3;
#endif
}

}  // namespace app
