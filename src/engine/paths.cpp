/*
 * Works out the data and config folders on first request, creates them and remembers them until an
 * override changes them. The resolved flag decides whether the getters read the environment again.
 */
#include "engine/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {
struct PathState {
    std::string data;
    std::string config;
    bool resolved = false;
};
PathState& State() {
    static PathState s;
    return s;
}

// An empty variable counts as unset. With XDG_DATA_HOME unset and HOME at /home/u, the data folder
// is /home/u/.local/share/fuelrun; with neither, it goes under the system's temporary folder.
std::string FromEnv(const char* var, const char* homeSuffix) {
    if (const char* v = std::getenv(var); v && *v) return std::string(v) + "/fuelrun";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + homeSuffix + "/fuelrun";
    return std::filesystem::temp_directory_path().string() + "/fuelrun";
}

void Ensure(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is only logged: the path is still kept and returned.
    if (ec) Log::Warning("cannot create the folder " + dir + ": " + ec.message());
}

void Resolve() {
    auto& s = State();
    if (s.resolved) return;
    s.data = FromEnv("XDG_DATA_HOME", "/.local/share");
    s.config = FromEnv("XDG_CONFIG_HOME", "/.config");
    Ensure(s.data);
    Ensure(s.config);
    s.resolved = true;
}
}  // namespace

const std::string& Paths::PersistentDataPath() {
    Resolve();
    return State().data;
}

const std::string& Paths::ConfigPath() {
    Resolve();
    return State().config;
}

void Paths::SetDataDirOverride(const std::string& dir) {
    auto& s = State();
    // With an empty dir this is the whole effect: the next getter call resolves the defaults
    // again.
    s.resolved = false;
    if (dir.empty()) return;
    // Trailing slashes go, so "/tmp/run//" becomes "/tmp/run", but a lone "/" is kept.
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    s.data = d;
    s.config = d;
    Ensure(d);
    // Stops Resolve from replacing the override with the environment's folders.
    s.resolved = true;
}

}  // namespace engine
