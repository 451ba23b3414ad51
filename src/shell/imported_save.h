#pragma once
// A save file the player picked to play on with (the browser's "Import save"). A whole
// save takes the save file's place and the game reads it as at start-up, opening the
// garage afresh so that everything it shows comes from it. Anything else is refused in
// the player's words, in the garage's own message, and the current save is untouched.
#include <cstdint>
#include <span>
#include <string>

namespace fuelrun {

// True when the bytes became the save.
bool TakeImportedSave(std::span<const std::uint8_t> bytes);
// A pick that never reached the game as bytes (an unreadable file): why, for the log.
void RefuseImportedSave(const std::string& why);

}  // namespace fuelrun
