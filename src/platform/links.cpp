#include "platform/links.h"

#include <cctype>
#include <optional>

#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/settings_store.h"

namespace platform {
namespace {
struct LinkInfo {
    const char* key;
    const char* target;
};
constexpr std::array<LinkInfo, kLinkCount> kLinks = {{
    {"rateStore", "https://play.google.com/store/apps/details?id=games.fuelrun.app"},
    {"facebook", "https://www.facebook.com/fuelrungame"},
    {"twitter", "https://twitter.com/fuelrungame"},
    {"instagram", "https://www.instagram.com/fuelrungame"},
    {"privacyPolicy", "https://fuelrun.games/privacy"},
    {"gamePage", "https://fuelrun.games/"},
}};
constexpr const char* kShareText = "FUEL RUN: eleven cars, one tank, the police on your tail.";

bool LogOnly(const std::string& url) {
    engine::Log::Info("open link (no window): " + url);
    return true;
}

struct LinkState {
    std::optional<std::array<std::string, kLinkCount>> targets;
    std::string loadedFrom;  // the config folder the targets came from
    Links::Opener opener = LogOnly;
    Links::Sharer sharer;  // empty: open the page
    std::array<std::string, kLinkCount> platformDefaults;  // empty: the game's own
};
LinkState& State() {
    static LinkState s;
    return s;
}

std::array<std::string, kLinkCount> Defaults() {
    std::array<std::string, kLinkCount> out;
    for (int i = 0; i < kLinkCount; ++i) out[i] = Links::DefaultTarget(static_cast<Link>(i));
    return out;
}

void WriteDefaults(const std::string& path) {
    engine::SettingsStore store(path);
    for (int i = 0; i < kLinkCount; ++i) store.SetString(kLinks[i].key, Links::DefaultTarget(static_cast<Link>(i)));
    store.Save();
}

std::array<std::string, kLinkCount> LoadTargets() {
    const std::string path = engine::Paths::ConfigPath() + "/links.cfg";
    std::string text, why;
    switch (engine::ReadWholeFile(path, engine::kSmallTextFileBytes, &text, &why)) {
        case engine::ReadStatus::Missing:
            WriteDefaults(path);
            return Defaults();
        case engine::ReadStatus::Failed:
            engine::Log::Warning("cannot read the links (" + why + "); using the game's own links");
            return Defaults();
        case engine::ReadStatus::Ok: break;
    }
    auto parsed = engine::SettingsStore::Parse(text, &why);
    if (!parsed) {
        // Kept as it is, so a hand edit with a slip can be mended rather than lost.
        engine::Log::Warning("the links file " + path + " is damaged (" + why + "); using the game's own links");
        return Defaults();
    }
    // Starting from the defaults lets a partial file work: a key that is absent or holds something
    // other than a string keeps its default. An empty string does replace it, and Open then
    // refuses it.
    auto targets = Defaults();
    for (int i = 0; i < kLinkCount; ++i) {
        auto it = parsed->find(kLinks[i].key);
        if (it == parsed->end()) continue;
        if (auto* s = std::get_if<std::string>(&it->second)) targets[i] = *s;
    }
    return targets;
}
}  // namespace

const char* Links::Key(Link link) { return kLinks[static_cast<int>(link)].key; }
std::string Links::DefaultTarget(Link link) {
    const std::string& own = State().platformDefaults[static_cast<int>(link)];
    return own.empty() ? kLinks[static_cast<int>(link)].target : own;
}

void Links::SetDefaultTarget(Link link, std::string target) {
    State().platformDefaults[static_cast<int>(link)] = std::move(target);
    State().targets.reset();
}

void Links::Load() {
    auto& s = State();
    // A run in another data folder (tests, --data-dir) has links of its own.
    if (!s.targets || s.loadedFrom != engine::Paths::ConfigPath()) {
        s.loadedFrom = engine::Paths::ConfigPath();
        // Defaults used after a failed read are kept too, so a mended file is seen only after
        // Reload or a change of folder.
        s.targets = LoadTargets();
    }
}

std::string Links::Target(Link link) {
    Load();
    return (*State().targets)[static_cast<int>(link)];
}

namespace {
// The link's target when it is a web address; else one log line and nothing.
std::optional<std::string> WebTarget(Link link, const char* doing) {
    std::string url = Links::Target(link);
    if (Links::IsWebAddress(url)) return url;
    engine::Log::Warning(std::string("the ") + Links::Key(link) + " link is not a web address; not " + doing + ": " +
                         engine::Log::Quote(url));
    return std::nullopt;
}
}  // namespace

bool Links::Open(Link link) {
    std::optional<std::string> url = WebTarget(link, "opened");
    if (!url) return false;
    if (State().opener(*url)) return true;
    engine::Log::Warning("could not open the link " + engine::Log::Quote(*url));
    return false;
}

bool Links::Share() {
    if (!State().sharer) return Open(Link::GamePage);
    std::optional<std::string> url = WebTarget(Link::GamePage, "shared");
    if (!url) return false;
    if (State().sharer(*url, kShareText)) return true;
    engine::Log::Warning("could not share the link " + engine::Log::Quote(*url));
    return false;
}

void Links::SetSharer(Sharer sharer) { State().sharer = std::move(sharer); }

// State always holds a callable opener, which is why Open calls it without a check.
void Links::SetOpener(Opener opener) { State().opener = opener ? std::move(opener) : Opener(LogOnly); }

void Links::Reload() { State().targets.reset(); }

bool Links::IsWebAddress(const std::string& url) {
    auto startsWith = [&](const char* scheme) {
        std::string s(scheme);
        if (url.size() < s.size()) return false;
        for (size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != s[i]) return false;
        return true;
    };
    size_t hostStart = startsWith("https://") ? 8 : startsWith("http://") ? 7 : 0;
    if (hostStart == 0 || hostStart >= url.size()) return false;
    if (url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') return false;
    // Unsigned, because bytes above 0x7f could be negative as plain char and would be refused as
    // control characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

}  // namespace platform
