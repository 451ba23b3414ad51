// fuelrun: the game. Windowed by default; --headless runs without a window or sound.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_session.h"
#if __has_include("app/window_runner.h") && defined(FUELRUN_HAS_WINDOW)
#include "app/window_runner.h"
#include "app/window_script.h"
#define FUELRUN_WINDOWED 1
#endif
#if __has_include("app/script_driver.h")
#include "app/script_driver.h"
#define FUELRUN_SCRIPTS 1
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (parsed.helpAsked) {
        std::cout << app::Usage();
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "fuelrun: " << parsed.error << '\n' << app::Usage();
        return 2;
    }
    app::CommandLine options = *parsed.options;
#ifndef FUELRUN_WINDOWED
    if (!options.headless) {
        std::cerr << "fuelrun: this build has no window; running headless\n";
        options.headless = true;
    }
#endif
    app::GameSession session(options);
    if (session.folderInUse()) return 4;  // said on standard error and in the log
#ifdef FUELRUN_WINDOWED
    if (!options.script.empty() && !options.headless) return app::RunScriptInWindow(session, options.script);
#endif
#ifdef FUELRUN_SCRIPTS
    if (!options.script.empty()) return app::RunScriptFile(session, options.script);
#else
    if (!options.script.empty()) {
        std::cerr << "fuelrun: this build cannot run scripts\n";
        return 2;
    }
#endif
#ifdef FUELRUN_WINDOWED
    if (!options.headless) return app::RunWindowed(session.engine(), options);
#endif
    // Headless: a fixed number of frames (two seconds when none is given).
    session.RunHeadless(options.frames.value_or(120));
    return 0;
}
