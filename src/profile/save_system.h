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
    // The file was read whole and holds no record; it was moved to movedTo, or, when
    // it could not be moved, saves are held for the rest of the run.
    Damaged,
    // The file could not be read whole (a passing error that outlasted the retries,
    // or something other than a regular file in its place). Nothing is known about
    // its contents, so saves are held for the rest of the run.
    Unreadable,
};

struct LoadOutcome {
    LoadStatus status = LoadStatus::Missing;
    std::optional<PlayerData> record;
    std::string reason;   // why the file is Damaged or Unreadable
    std::string movedTo;  // where a Damaged file went; empty if it could not be moved
};

class SaveSystem {
public:
    SaveSystem() = delete;

    // The persistent data folder + "/ps.korvsv".
    static std::string SavePath();

    // Writes the record to the save file. On failure logs why, keeps the old file
    // and returns false. While saves are held it writes nothing and returns false.
    // When the loaded save held members this version does not know, the first save
    // keeps a copy of it as it was ("ps.korvsv.before-upgrade-YYYYMMDD-HHMMSS"), and
    // holds saves if it cannot.
    static bool SaveRecord(const PlayerData& record);
    // Saves the live profile: SaveRecord(PlayerData(player)). Defined with the profile.
    static bool SavePlayer(const Player& player);

    // The stored record, or nothing if the file is missing or damaged (see Load).
    static std::optional<PlayerData> LoadPlayer();
    // Reads the save file. A missing file logs "Save file not found in " + the path.
    // A damaged one logs one line naming the file and the reason, and is renamed to
    // "ps.korvsv.damaged-YYYYMMDD-HHMMSS" (with "-2", "-3"... if that name is taken).
    // An Unreadable file holds saves for the run (see HoldSaves).
    static LoadOutcome Load();

    // From now on nothing writes, moves or renames the save file in this run (the
    // file is unknown, or was put aside for a fresh start); why goes in the log once.
    static void HoldSaves(const std::string& why);
    static bool SavesHeld();
    // A new run: saves flow again.
    static void ReleaseSaves();

    // Moves the save aside as "ps.korvsv.reset-YYYYMMDD-HHMMSS", for a fresh start.
    // Returns the new path, or empty with *error set (also when there is no save).
    static std::string MoveAsideForReset(std::string* error);
};

}  // namespace fuelrun
