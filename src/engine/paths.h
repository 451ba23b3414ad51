#pragma once
// Where the game keeps its files. By default the user's data directory
// ($XDG_DATA_HOME/fuelrun) for the save and the log, and the user's config
// directory ($XDG_CONFIG_HOME/fuelrun) for the settings store. --data-dir DIR moves
// all of them into DIR, which keeps test runs and scripted runs apart.
#include <string>

namespace engine {

class Paths {
public:
    // The persistent data directory, without a trailing separator; created on demand.
    static const std::string& PersistentDataPath();
    // The folder holding the settings store and the other settings files.
    static const std::string& ConfigPath();
    // Moves data and config into dir (created if missing). Empty restores the defaults.
    static void SetDataDirOverride(const std::string& dir);
};

}  // namespace engine
