#include "profile/save_import.h"

#include <vector>

#include "engine/file_io.h"
#include "engine/log.h"
#include "profile/name_beside.h"
#include "profile/nrbf_reader.h"
#include "profile/save_system.h"

namespace fuelrun {

SaveImport ImportSaveFile(std::span<const std::uint8_t> bytes) {
    SaveImport out;
    PlayerDataResult decoded = DecodeWholeSaveFile(bytes);
    if (!decoded.record) {
        out.why = decoded.error.empty() ? "it holds no readable record" : decoded.error;
        engine::Log::Warning("Import save refused: " + out.why);
        return out;
    }
    const std::string path = SaveSystem::SavePath();
    // The current save is copied aside first, and only then replaced in one atomic
    // step, so the save file always holds one whole save, old or new.
    std::vector<std::uint8_t> current;
    std::string error;
    engine::ReadStatus read = engine::ReadWholeFile(path, 1 << 20, &current, &error);
    if (read == engine::ReadStatus::Failed) {
        out.why = "the current save cannot be read to keep it aside: " + error;
        engine::Log::Error("Import save: " + out.why);
        return out;
    }
    if (read == engine::ReadStatus::Ok) {
        out.keptAt = FreeNameBeside(path, "before-import");
        if (out.keptAt.empty()) error = "every name for it is taken";
        if (out.keptAt.empty() || !engine::WriteFileAtomically(out.keptAt, current, &error)) {
            out.why = "the current save could not be kept aside: " + error;
            out.keptAt.clear();
            engine::Log::Error("Import save: " + out.why);
            return out;
        }
    }
    if (!engine::WriteFileAtomically(path, bytes, &error)) {
        out.why = "it could not be written: " + error;
        engine::Log::Error("Import save: " + out.why);
        return out;
    }
    engine::Log::Info("Imported a save into " + path + (out.keptAt.empty() ? "" : "; the previous one is " + out.keptAt));
    KeepNewestCopiesBeside(path, "before-import", kKeptBeforeImport);
    out.ok = true;
    return out;
}

}  // namespace fuelrun
