#pragma once
// Turns a PlayerData into the bytes of a save file: one MS-NRBF stream holding a
// single "PlayerData" object, byte for byte as the game has always written it.
#include <cstdint>
#include <span>
#include <vector>

#include "profile/player_data.h"

namespace fuelrun {

// The whole file. A brand-new player's record gives 2551 bytes.
std::vector<std::uint8_t> EncodeSaveFile(const PlayerData& data);
// The same into out, which is cleared first; keeps out's capacity for reuse.
void EncodeSaveFile(const PlayerData& data, std::vector<std::uint8_t>& out);

// The part of the class record the game always writes the same, from the class
// name to the last primitive type code (the record's object id before it and its
// library id after it are left out). The reader compares a file against it to skip
// parsing the 97 member names of a file the game wrote.
std::span<const std::uint8_t> SaveFileClassLayout();

}  // namespace fuelrun
