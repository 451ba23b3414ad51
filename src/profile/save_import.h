#pragma once
// A save file brought in from elsewhere (the browser build's "Import save"). It is
// checked as the game's reader checks a save; a good one takes the save file's place
// with its bytes unchanged, and the current save is kept aside beside it, never lost.
#include <cstdint>
#include <span>
#include <string>

namespace fuelrun {

struct SaveImport {
    bool ok = false;
    std::string why;       // when refused: why the bytes are not a save
    std::string keptAt;    // where the previous save went (empty if there was none)
};

SaveImport ImportSaveFile(std::span<const std::uint8_t> bytes);

}  // namespace fuelrun
