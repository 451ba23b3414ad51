#pragma once
// A save file brought in from elsewhere (the browser build's "Import save"). It must be
// a whole save (DecodeWholeSaveFile); a good one takes the save file's place with its
// bytes unchanged, and the current save is kept aside beside it, never lost. The last
// three kept copies stay; older ones go.
#include <cstdint>
#include <span>
#include <string>

namespace fuelrun {

// What the player is told of a file that is refused, whatever the reason (the log has it).
inline constexpr const char* kNotASaveMessage = "This file is not a Fuel Run save";
inline constexpr int kKeptBeforeImport = 3;

struct SaveImport {
    bool ok = false;
    std::string why;       // when refused: why, for the log
    std::string keptAt;    // where the previous save went (empty if there was none)
};

SaveImport ImportSaveFile(std::span<const std::uint8_t> bytes);

}  // namespace fuelrun
