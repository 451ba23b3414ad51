#pragma once
// Turns a PlayerData into the bytes of a save file: one MS-NRBF stream holding a
// single "PlayerData" object, byte for byte as the game has always written it.
#include <cstdint>
#include <vector>

#include "profile/player_data.h"

namespace fuelrun {

// The whole file. A brand-new player's record gives 2551 bytes.
std::vector<std::uint8_t> EncodeSaveFile(const PlayerData& data);
// The same into out, which is cleared first; keeps out's capacity for reuse.
void EncodeSaveFile(const PlayerData& data, std::vector<std::uint8_t>& out);

}  // namespace fuelrun
