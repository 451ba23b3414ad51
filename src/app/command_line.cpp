#include "app/command_line.h"

#include "app/number_text.h"

#include <array>
#include <charconv>

namespace app {
namespace {
// Whole numbers joined by one separator ("1280x720", "40,0,40,0"), each in [lo, hi].
bool ParseJoined(const std::string& text, char separator, size_t count, int lo, int hi, std::array<int, 4>& out) {
    size_t start = 0;
    for (size_t k = 0; k < count; ++k) {
        // The last part takes all the remaining text, so a surplus separator ends up inside it:
        // "1x2x3" with count 2 gives "1" and "2x3", and ParseNumber refuses the second.
        size_t end = k + 1 < count ? text.find(separator, start) : text.size();
        if (end == std::string::npos) return false;
        if (!ParseNumber(text.substr(start, end - start), out[k]) || out[k] < lo || out[k] > hi) return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::string Usage() {
    return "usage: fuelrun [--headless] [--data-dir DIR] [--frames N] [--script FILE] "
           "[--seed N] [--dev] [--stats] [--window WIDTHxHEIGHT] [--fullscreen] [--safe-area L,T,R,B] "
           "[--view-scale adaptive|fixed] [--audio-out DIR]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // An empty path would mean the default folders or the working folder.
        auto path = [&](std::string& out) {
            if (!value(out)) return false;
            if (!out.empty()) return true;
            r.error = a + (a == "--data-dir" ? " needs a folder" : " needs a file") + ", not an empty value";
            return false;
        };
        std::string v;
        if (a == "--headless") cl.headless = true;
        else if (a == "--dev") cl.dev = true;
        else if (a == "--stats") cl.stats = true;
        else if (a == "--fullscreen") cl.fullscreen = true;
        else if (a == "--help" || a == "-h") { r.helpAsked = true; return r; }
        else if (a == "--data-dir") { if (!path(cl.dataDir)) return r; }
        else if (a == "--script") { if (!path(cl.script)) return r; }
        else if (a == "--audio-out") { if (!path(cl.audioOut)) return r; }
        else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return r;
            if (!ParseNumber(v, n) || n < 0) { r.error = "--frames needs a number of frames, not '" + v + "'"; return r; }
            cl.frames = n;
        } else if (a == "--seed") {
            std::uint32_t n = 0;
            if (!value(v)) return r;
            if (!ParseNumber(v, n)) { r.error = "--seed needs a whole number, not '" + v + "'"; return r; }
            cl.seed = n;
        } else if (a == "--window" || a == "--safe-area") {
            bool window = a == "--window";
            std::array<int, 4> n{};
            if (!value(v)) return r;
            bool ok = window ? ParseJoined(v, 'x', 2, 180, 16384, n) : ParseJoined(v, ',', 4, 0, 4096, n);
            if (!ok) {
                r.error = window ? "--window needs WIDTHxHEIGHT in points (180 to 16384 each), not '" + v + "'"
                                 : "--safe-area needs four margins L,T,R,B in points, not '" + v + "'";
                return r;
            }
            if (window) cl.windowWidth = n[0], cl.windowHeight = n[1];
            else cl.safeLeft = n[0], cl.safeTop = n[1], cl.safeRight = n[2], cl.safeBottom = n[3];
        } else if (a == "--view-scale") {
            std::string v;
            if (!value(v)) return r;
            if (v != "adaptive" && v != "fixed") {
                r.error = "--view-scale needs adaptive or fixed, not '" + v + "'";
                return r;
            }
            cl.adaptiveViewScale = v == "adaptive";
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    r.options = cl;
    return r;
}

}  // namespace app
