// Feeds arbitrary text to the reader of controls.cfg. Whatever it accepts must be
// written and read back as the same bindings.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "backends/sdl/control_bindings.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto bindings = backends::ParseControlBindings(text, &why);
    if (!bindings) {
        fuzz::Check(!why.empty());
        return 0;
    }
    const std::string written = backends::SerializeControlBindings(*bindings);
    const auto again = backends::ParseControlBindings(written, &why);
    fuzz::Check(again.has_value() && backends::SerializeControlBindings(*again) == written);
    return 0;
}
