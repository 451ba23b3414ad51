#pragma once
// Reads a save file back into a PlayerData.
//
// Accepts what the game writes and what the .NET binary serialiser writes for the
// same class: any distinct positive object ids, strings as string records,
// references to earlier strings or nulls, members in any order. Members the record
// does not know (of any primitive type, or strings) are skipped; members the file
// lacks keep their first-start values. Bytes after the end record are ignored, as
// the .NET reader ignores them.
//
// Anything else gives no record and a one-line reason. The reader never reads past
// the input, and never allocates more than the input's size can justify.
#include <cstdint>
#include <span>

#include "profile/player_data.h"

namespace fuelrun {

PlayerDataResult DecodeSaveFile(std::span<const std::uint8_t> bytes);

// As DecodeSaveFile, for a file brought in from elsewhere, which must be a whole save:
// every member the game reads is there (a name changed by one byte would otherwise
// lose that field without a word), its booleans are 0 or 1, its floats are numbers
// and its texts are valid UTF-8.
PlayerDataResult DecodeWholeSaveFile(std::span<const std::uint8_t> bytes);

}  // namespace fuelrun
