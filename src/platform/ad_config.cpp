/*
 * Turns the advert settings text into an AdConfig, taking all of it or none. Load reads the file
 * and passes its text to Parse, which has the settings store split it into typed values and Apply
 * check them key by key. An unknown key or a bad value rejects the whole text, and Load then logs
 * the reason and returns the defaults.
 */
#include <map>
#include <variant>

#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/settings_store.h"
#include "platform/ad_service.h"

namespace platform {

namespace {
using Values = std::map<std::string, engine::SettingsStore::Value>;

const std::map<std::string, AdFill> kFills = {
    {"always", AdFill::Always}, {"never", AdFill::Never}, {"after_delay", AdFill::AfterDelay}};
const std::map<std::string, AdViewer> kViewers = {{"watch_to_end", AdViewer::WatchToEnd},
                                                  {"close_early", AdViewer::CloseEarly}};

// Words match exactly, case included; for an unknown word out keeps its value.
template <typename E>
bool Choose(const std::string& word, const std::map<std::string, E>& choices, E& out) {
    auto it = choices.find(word);
    if (it == choices.end()) return false;
    out = it->second;
    return true;
}

// The parser is passed in so that both word settings share the type check: a value that is not
// text fails before any lookup.
template <typename E>
bool ReadChoice(const engine::SettingsStore::Value& v, bool (*parse)(const std::string&, E&), E& out) {
    auto* s = std::get_if<std::string>(&v);
    return s && parse(*s, out);
}

// Accepts whole numbers as well as fractions, so 5 and 5.0 read alike. out changes only on
// success.
bool ReadSeconds(const engine::SettingsStore::Value& v, float& out) {
    float seconds = 0;
    if (auto* f = std::get_if<float>(&v)) seconds = *f;
    else if (auto* i = std::get_if<int>(&v)) seconds = static_cast<float>(*i);
    else return false;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. 0 and
    // 600 pass, 601 does not.
    if (!(seconds >= 0 && seconds <= 600)) return false;
    out = seconds;
    return true;
}

// Fills config from the file's values; on the first bad one says why and stops.
bool Apply(const Values& values, AdConfig& config, std::string& why) {
    for (const auto& [key, value] : values) {
        bool ok = false;
        if (key == "fill") ok = ReadChoice(value, &AdConfig::ParseFill, config.fill);
        else if (key == "viewer") ok = ReadChoice(value, &AdConfig::ParseViewer, config.viewer);
        else if (key == "loadDelay") ok = ReadSeconds(value, config.loadDelay);
        else if (key == "videoLength") ok = ReadSeconds(value, config.videoLength);
        else {
            why = "unknown setting " + engine::Log::Quote(key);
            return false;
        }
        if (!ok) {
            why = "bad value for " + engine::Log::Quote(key);
            return false;
        }
    }
    return true;
}
}  // namespace

bool AdConfig::ParseFill(const std::string& word, AdFill& out) { return Choose(word, kFills, out); }
bool AdConfig::ParseViewer(const std::string& word, AdViewer& out) { return Choose(word, kViewers, out); }

std::optional<AdConfig> AdConfig::Parse(const std::string& text, std::string* why) {
    AdConfig config;
    auto values = engine::SettingsStore::Parse(text, why);
    // Apply may have changed some settings before it meets a bad one, but config is local and is
    // dropped then. why is dereferenced here even for good text, so callers must pass a string.
    if (values && Apply(*values, config, *why)) return config;
    return std::nullopt;
}

std::string AdConfig::DefaultPath() { return engine::Paths::ConfigPath() + "/ads.cfg"; }

AdConfig AdConfig::Load(const std::string& path) {
    std::string text, why;
    // A missing file is normal and stays silent, while one that cannot be read is logged.
    switch (engine::ReadWholeFile(path, engine::kSmallTextFileBytes, &text, &why)) {
        case engine::ReadStatus::Missing: return {};  // no file: the defaults
        case engine::ReadStatus::Failed:
            engine::Log::Warning("cannot read the advert settings (" + why + "); using the default advert settings");
            return {};
        case engine::ReadStatus::Ok: break;
    }
    if (auto config = Parse(text, &why)) return *config;
    engine::Log::Warning("the advert settings file " + path + " is damaged (" + why +
                         "); using the default advert settings");
    return {};
}

}  // namespace platform
