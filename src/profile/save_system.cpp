#include "profile/save_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/log.h"
#include "engine/paths.h"
#include "profile/name_beside.h"
#include "profile/nrbf_reader.h"
#include "profile/nrbf_writer.h"
#include "engine/file_io.h"

namespace fuelrun {

namespace {

// A save is about 2.5 KB; anything past this is not one of ours.
constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

// Renames a damaged save to a free name beside it. Returns the new path, or empty
// with *error set.
std::string MoveAside(const std::string& path, std::string* error) {
    const std::string candidate = FreeNameBeside(path, "damaged");
    if (candidate.empty()) {
        *error = "could not move it aside: every name for it is taken";
        return {};
    }
    if (std::rename(path.c_str(), candidate.c_str()) != 0) {
        *error = std::string("could not move it aside: ") + std::strerror(errno);
        return {};
    }
    return candidate;
}

}  // namespace

std::string SaveSystem::SavePath() { return engine::Paths::PersistentDataPath() + "/ps.korvsv"; }

bool SaveSystem::SaveRecord(const PlayerData& record) {
    const std::string path = SavePath();
    const std::vector<std::uint8_t> bytes = EncodeSaveFile(record);
    std::string error;
    if (engine::WriteFileAtomically(path, bytes, &error)) return true;
    engine::Log::Error("Could not save the game to " + path + ": " + error + "; the previous save is kept");
    return false;
}

std::optional<PlayerData> SaveSystem::LoadPlayer() { return Load().record; }

LoadOutcome SaveSystem::Load() {
    LoadOutcome outcome;
    const std::string path = SavePath();
    std::vector<std::uint8_t> bytes;
    std::string error;
    switch (engine::ReadWholeFile(path, kMaxSaveFileBytes, &bytes, &error)) {
        case engine::ReadStatus::Missing:
            outcome.status = LoadStatus::Missing;
            engine::Log::Warning("Save file not found in " + path);
            return outcome;
        case engine::ReadStatus::Failed: outcome.reason = error; break;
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
    std::string moveError;
    outcome.movedTo = MoveAside(path, &moveError);
    engine::Log::Error("Save file " + path + " is damaged (" + outcome.reason + "); " +
                       (outcome.movedTo.empty() ? moveError : "kept it as " + outcome.movedTo));
    return outcome;
}

}  // namespace fuelrun
