/*
 * Reads and writes the save file and moves it aside under dated names. Load sorts what it finds
 * into the four LoadStatus outcomes, and renames a file that was read whole but does not decode.
 * One flag, g_savesHeld, is shared by all of this: once Load or HoldSaves sets it, SaveRecord and
 * MoveAsideForReset refuse to touch the file until ReleaseSaves clears it.
 */
#include "profile/save_system.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/log.h"
#include "engine/paths.h"
#include "profile/nrbf_reader.h"
#include "profile/nrbf_writer.h"
#include "engine/file_io.h"

namespace fuelrun {

namespace {

// A save is about 2.5 KB; anything past this is not one of ours.
constexpr std::size_t kMaxSaveFileBytes = engine::kLargeTextFileBytes;

bool g_savesHeld = false;

// lstat does not follow symbolic links, so a link whose target is gone still counts as a taken
// name.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Renames the save to a free name beside it, path + tag + the date. Returns the new
// path, or empty with *error set.
std::string MoveAside(const std::string& path, const char* tag, std::string* error) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + tag + stamp;
    for (int n = 1; n < 1000; ++n) {
        // The first try has no number, then come -2, -3 and so on up to -999.
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        // rename replaces an existing target without asking, so a taken name must be skipped or an
        // earlier kept file would be lost.
        if (Exists(candidate)) continue;
        if (std::rename(path.c_str(), candidate.c_str()) != 0) {
            *error = std::string("could not move it aside: ") + std::strerror(errno);
            return {};
        }
        return candidate;
    }
    *error = "could not move it aside: every name for it is taken";
    return {};
}

}  // namespace

std::string SaveSystem::SavePath() { return engine::Paths::PersistentDataPath() + "/ps.korvsv"; }

void SaveSystem::HoldSaves(const std::string& why) {
    if (!g_savesHeld) engine::Log::Warning("the save file is left alone for the rest of this run: " + why);
    g_savesHeld = true;
}
bool SaveSystem::SavesHeld() { return g_savesHeld; }
void SaveSystem::ReleaseSaves() { g_savesHeld = false; }

// Refuses while saves are held, so a fresh start has to move the file first and call HoldSaves
// afterwards.
std::string SaveSystem::MoveAsideForReset(std::string* error) {
    if (g_savesHeld) {
        *error = "the save file is being left alone in this run";
        return {};
    }
    const std::string path = SavePath();
    if (!Exists(path)) {
        *error = "there is no save file";
        return {};
    }
    return MoveAside(path, ".reset-", error);
}

bool SaveSystem::SaveRecord(const PlayerData& record) {
    if (g_savesHeld) return false;
    const std::string path = SavePath();
    // The whole file is encoded in memory before anything on disk is touched.
    const std::vector<std::uint8_t> bytes = EncodeSaveFile(record);
    std::string error;
    if (engine::WriteFileAtomically(path, bytes, &error)) return true;
    engine::Log::Error("Could not save the game to " + path + ": " + error + "; the previous save is kept");
    return false;
}

// Drops the status and reason but keeps Load's side effects: a damaged file is still renamed and
// an unreadable one still holds saves.
std::optional<PlayerData> SaveSystem::LoadPlayer() { return Load().record; }

LoadOutcome SaveSystem::Load() {
    LoadOutcome outcome;
    const std::string path = SavePath();
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Only a file that was read whole but gave no record leaves this switch by break; the other
    // paths return inside it. The code after it can therefore treat the file as damaged.
    switch (engine::ReadWholeFile(path, kMaxSaveFileBytes, &bytes, &error)) {
        case engine::ReadStatus::Missing:
            outcome.status = LoadStatus::Missing;
            engine::Log::Warning("Save file not found in " + path);
            return outcome;
        case engine::ReadStatus::Failed:
            // Not read whole: nothing says the contents are bad, so the file stays as
            // it is and nothing is written over it.
            outcome.status = LoadStatus::Unreadable;
            outcome.reason = error;
            engine::Log::Error("cannot read the save file (" + error +
                               "); it is left alone for the rest of this run");
            // Set directly because the line just logged already says the file is left alone;
            // HoldSaves would log that again.
            g_savesHeld = true;
            return outcome;
        case engine::ReadStatus::Ok: {
            PlayerDataResult result = DecodeSaveFile(bytes);
            if (result.record) {
                outcome.status = LoadStatus::Loaded;
                outcome.record = std::move(result.record);
                return outcome;
            }
            outcome.reason = result.error;
            break;
        }
    }
    outcome.status = LoadStatus::Damaged;
    // Kept apart from outcome.reason, so a failed rename does not hide why the file would not
    // decode; the log line gives both.
    std::string moveError;
    outcome.movedTo = MoveAside(path, ".damaged-", &moveError);
    engine::Log::Error("Save file " + path + " is damaged (" + outcome.reason + "); " +
                       (outcome.movedTo.empty() ? moveError : "kept it as " + outcome.movedTo));
    return outcome;
}

}  // namespace fuelrun
