#include "app/command_line.h"

#include "app/number_text.h"

#include <charconv>

namespace app {
std::string Usage() {
    return "usage: fuelrun [--headless] [--data-dir DIR] [--frames N] [--script FILE] "
           "[--seed N] [--dev] [--stats]\n";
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
        std::string v;
        if (a == "--headless") cl.headless = true;
        else if (a == "--dev") cl.dev = true;
        else if (a == "--stats") cl.stats = true;
        else if (a == "--help" || a == "-h") { r.helpAsked = true; return r; }
        else if (a == "--data-dir") { if (!value(cl.dataDir)) return r; }
        else if (a == "--script") { if (!value(cl.script)) return r; }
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
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    r.options = cl;
    return r;
}

}  // namespace app
