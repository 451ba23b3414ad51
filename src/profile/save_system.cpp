#include "profile/save_system.h"

#include <vector>

#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "profile/name_beside.h"
#include "profile/nrbf_reader.h"
#include "profile/nrbf_writer.h"

namespace fuelrun {

namespace {

// A save is about 2.5 KB; anything past this is not one of ours.
constexpr std::size_t kMaxSaveFileBytes = engine::kLargeTextFileBytes;

bool g_savesHeld = false;
// The save as it was read, while it holds members this version drops: kept beside
// it by the first save of the run (one copy), so a newer version's data is never
// lost without a trace.
std::vector<std::uint8_t> g_beforeUpgrade;
int g_unknownMembers = 0;

// Renames the save to a free name beside it, path + "." + what + "-" + the date.
// Returns the new path, or empty with *error set.
std::string MoveAside(const std::string& path, const char* what, std::string* error) {
    const std::string aside = FreeNameBeside(path, what);
    std::string why = "every name for it is taken";
    if (!aside.empty() && engine::RenameFile(path, aside, &why)) return aside;
    *error = "could not move it aside: " + why;
    return {};
}

// The copy of a save with members this version does not know, before the first
// save that drops them. False when it could not be made.
bool KeepBeforeUpgrade(const std::string& path) {
    if (g_beforeUpgrade.empty()) return true;
    const std::string copy = FreeNameBeside(path, "before-upgrade");
    std::string error = "every name for it is taken";
    if (copy.empty() || !engine::WriteFileAtomically(copy, g_beforeUpgrade, &error)) {
        SaveSystem::HoldSaves("the save holds " + std::to_string(g_unknownMembers) +
                              " member(s) of a newer version and no copy of it could be kept (" + error + ")");
        return false;
    }
    engine::Log::Info("the save held " + std::to_string(g_unknownMembers) +
                      " member(s) of a newer version, which this one drops; it was kept as it was in " + copy);
    g_beforeUpgrade.clear();
    return true;
}

}  // namespace

std::string SaveSystem::SavePath() { return engine::Paths::PersistentDataPath() + "/ps.korvsv"; }

void SaveSystem::HoldSaves(const std::string& why) {
    if (!g_savesHeld) engine::Log::Warning("the save file is left alone for the rest of this run: " + why);
    g_savesHeld = true;
}
bool SaveSystem::SavesHeld() { return g_savesHeld; }
void SaveSystem::ReleaseSaves() {
    g_savesHeld = false;
    g_beforeUpgrade.clear();
}

std::string SaveSystem::MoveAsideForReset(std::string* error) {
    if (g_savesHeld) {
        *error = "the save file is being left alone in this run";
        return {};
    }
    const std::string path = SavePath();
    if (!engine::PathExists(path)) {
        *error = "there is no save file";
        return {};
    }
    return MoveAside(path, "reset", error);
}

bool SaveSystem::SaveRecord(const PlayerData& record) {
    if (g_savesHeld) return false;
    const std::string path = SavePath();
    if (!KeepBeforeUpgrade(path)) return false;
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
    g_beforeUpgrade.clear();
    const std::string path = SavePath();
    std::vector<std::uint8_t> bytes;
    std::string error;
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
            g_savesHeld = true;
            return outcome;
        case engine::ReadStatus::Ok: {
            PlayerDataResult result = DecodeSaveFile(bytes);
            if (result.record) {
                outcome.status = LoadStatus::Loaded;
                outcome.record = std::move(result.record);
                g_unknownMembers = result.unknownMembers;
                if (result.unknownMembers > 0) g_beforeUpgrade = std::move(bytes);
                return outcome;
            }
            outcome.reason = result.error;
            break;
        }
    }
    outcome.status = LoadStatus::Damaged;
    std::string moveError;
    outcome.movedTo = MoveAside(path, "damaged", &moveError);
    engine::Log::Error("Save file " + path + " is damaged (" + outcome.reason + "); " +
                       (outcome.movedTo.empty() ? moveError : "kept it as " + outcome.movedTo));
    // Still in its place, it would be written over by the next save.
    if (outcome.movedTo.empty()) HoldSaves("the damaged save could not be moved aside");
    return outcome;
}

}  // namespace fuelrun
