#pragma once
// Saving and loading the player's record in the data folder's "ps.korvsv".
//
// A save replaces the whole file atomically, so a crash or a full disk leaves the
// previous save in place. A file that exists but holds no readable record is kept
// aside under a new name (never deleted) and reported, so a later save cannot
// destroy what might still be recovered from it.
#include <optional>
#include <string>

#include "profile/player_data.h"

namespace fuelrun {

class Player;

enum class LoadStatus {
    Loaded,   // record holds the stored record
    Missing,  // there is no save file
    Damaged,  // the file holds no readable record; it was moved to movedTo
};

struct LoadOutcome {
    LoadStatus status = LoadStatus::Missing;
    std::optional<PlayerData> record;
    std::string reason;   // why the file is Damaged
    std::string movedTo;  // where a Damaged file went; empty if it could not be moved
};

class SaveSystem {
public:
    SaveSystem() = delete;

    // The persistent data folder + "/ps.korvsv".
    static std::string SavePath();

    // Writes the record to the save file. On failure logs why, keeps the old file
    // and returns false.
    static bool SaveRecord(const PlayerData& record);
    // Saves the live profile: SaveRecord(PlayerData(player)). Defined with the profile.
    static bool SavePlayer(const Player& player);

    // The stored record, or nothing if the file is missing or damaged (see Load).
    static std::optional<PlayerData> LoadPlayer();
    // Reads the save file. A missing file logs "Save file not found in " + the path.
    // A damaged one logs one line naming the file and the reason, and is renamed to
    // "ps.korvsv.damaged-YYYYMMDD-HHMMSS" (with "-2", "-3"... if that name is taken).
    static LoadOutcome Load();
};

}  // namespace fuelrun
