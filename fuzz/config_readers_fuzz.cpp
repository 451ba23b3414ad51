// Feeds arbitrary text to the readers of links.cfg and ads.cfg: the advert settings
// either come out within their ranges or are refused with a reason, and every link
// target is judged as a web address or not without reading past its text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "fuzz_support.h"
#include "engine/settings_store.h"
#include "platform/ad_service.h"
#include "platform/links.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    if (auto config = platform::AdConfig::Parse(text, &why)) {
        fuzz::Check(config->loadDelay >= 0 && config->loadDelay <= 600);
        fuzz::Check(config->videoLength >= 0 && config->videoLength <= 600);
    } else {
        fuzz::Check(!why.empty());
    }
    if (auto values = engine::SettingsStore::Parse(text, &why))
        for (const auto& [key, value] : *values)
            if (auto* s = std::get_if<std::string>(&value)) (void)platform::Links::IsWebAddress(*s);
    return 0;
}
