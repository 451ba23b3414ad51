// Feeds arbitrary text to the script driver on an engine with no scene: every line
// either holds or fails with a reason, and no number in it (1e30, nan, -0) can make
// the driver overflow or wait for ever.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "app/script_driver.h"
#include "engine/engine.h"
#include "engine/log.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* engine = [] {
        engine::Log::SetEcho(false);
        return new engine::Engine();
    }();
    engine::Log::ClearMemory();
    long frames = 0;
    app::ScriptDriver driver(*engine, [&frames](float) { ++frames; });
    const app::ScriptResult result = driver.Run(std::string(reinterpret_cast<const char*>(data), size));
    fuzz::Check(result.ok || (result.line > 0 && !result.why.empty()));
    fuzz::Check(frames <= 3600L * 60 * 64);  // at most an hour for each of a few lines
    return 0;
}
