#pragma once
// The fuelrun command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    bool dev = false;          // developer keys (Delete wipes settings, V adds money)
    bool stats = false;        // print frame-time percentiles at exit
    std::string dataDir;       // empty: the user's data and config folders
    std::string script;        // a scripted session to play
    std::string audioOut;      // a folder to record the sound in (mix.wav and one file per group)
    std::optional<long> frames;  // headless: stop after this many frames
    std::uint32_t seed = 1;
    int windowWidth = 1280;    // --window WIDTHxHEIGHT, in points
    int windowHeight = 720;
    bool fullscreen = false;
    // --safe-area L,T,R,B: window margins kept clear of the interface, in points, as a
    // phone's notch and rounded corners would need.
    int safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0;
    // --view-scale adaptive|fixed: whether the 3D view draws at fewer pixels while
    // frames come too slowly; unset, the platform's way (adaptive in the browser).
    std::optional<bool> adaptiveViewScale;
};

struct ParseResult {
    std::optional<CommandLine> options;
    std::string error;  // set when options is empty
    bool helpAsked = false;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
