#pragma once
// The save record as JSON text, for looking at and hand-editing saves.
//
// One object whose keys are the 97 member names in file order: booleans as
// true/false, integers as numbers, floats as the shortest text that reads back as
// the same 32-bit float, strings as UTF-8 JSON strings and null strings as null.
// JSON has no NaN or infinities, so those floats are written as the strings "NaN",
// "Infinity" and "-Infinity" (a NaN's sign and payload are not kept).
#include <string>
#include <string_view>

#include "profile/player_data.h"

namespace fuelrun {

std::string PlayerDataToJson(const PlayerData& data);

// Reads the text PlayerDataToJson writes, in any member order and spacing. Every
// one of the 97 members must be there with the right type, integers must fit in 32
// bits, and unknown members are refused; the error names the member, or for bad
// JSON the line and column.
PlayerDataResult PlayerDataFromJson(std::string_view text);

}  // namespace fuelrun
