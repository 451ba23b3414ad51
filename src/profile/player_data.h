#pragma once
// PlayerData is the save record: a flat snapshot of the profile's 97 fields, the
// one object stored in the save file. Its members come from profile_fields.h, in
// file order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "profile/profile_fields.h"

namespace fuelrun {

class Player;

struct PlayerData {
#define FUELRUN_DECLARE_INT(save, profile) std::int32_t save = 0;
#define FUELRUN_DECLARE_BOOL(save, profile) bool save = false;
#define FUELRUN_DECLARE_FLOAT(save, profile) float save = 0.0f;
#define FUELRUN_DECLARE_STRING(save, profile) std::optional<std::string> save;
    FUELRUN_PROFILE_FIELDS(FUELRUN_DECLARE_INT, FUELRUN_DECLARE_BOOL, FUELRUN_DECLARE_FLOAT,
                           FUELRUN_DECLARE_STRING)
#undef FUELRUN_DECLARE_INT
#undef FUELRUN_DECLARE_BOOL
#undef FUELRUN_DECLARE_FLOAT
#undef FUELRUN_DECLARE_STRING

    // Zeros, false and null strings everywhere.
    PlayerData() = default;
    // A snapshot of the live profile, each field copied from its namesake (Money into
    // money). Defined with the profile.
    explicit PlayerData(const Player& player);

    // The record of a brand-new player: 5000 money, car 1 owned, every car "green",
    // every stat at its level-0 value, turbo and nitro off, km/h, automatic gears,
    // arrow controls, effects at -20 dB, music at -10 dB, optimum quality.
    static PlayerData FirstStart();

    // Field by field; floats compare as numbers (so NaN never equals itself).
    bool operator==(const PlayerData&) const = default;
};

// Either a record or the reason there is none, as the save file and JSON readers
// give it.
struct PlayerDataResult {
    std::optional<PlayerData> record;
    std::string error;  // empty when record holds a value
    // Members of the file the record has no place for (a newer version's): the next
    // save would drop them.
    int unknownMembers = 0;
};

enum class FieldKind : std::uint8_t { Int, Bool, Float, String };

// One row per member, in file order, for code that walks the fields at run time.
// Exactly one of the member pointers is set, the one matching kind.
struct PlayerDataField {
    std::string_view name;
    FieldKind kind;
    std::int32_t PlayerData::*asInt = nullptr;
    bool PlayerData::*asBool = nullptr;
    float PlayerData::*asFloat = nullptr;
    std::optional<std::string> PlayerData::*asString = nullptr;
};

#define FUELRUN_FIELD_INT(save, profile) PlayerDataField{#save, FieldKind::Int, &PlayerData::save},
#define FUELRUN_FIELD_BOOL(save, profile) \
    PlayerDataField{#save, FieldKind::Bool, nullptr, &PlayerData::save},
#define FUELRUN_FIELD_FLOAT(save, profile) \
    PlayerDataField{#save, FieldKind::Float, nullptr, nullptr, &PlayerData::save},
#define FUELRUN_FIELD_STRING(save, profile) \
    PlayerDataField{#save, FieldKind::String, nullptr, nullptr, nullptr, &PlayerData::save},
inline constexpr std::array<PlayerDataField, kProfileFieldCount> kPlayerDataFields = {
    FUELRUN_PROFILE_FIELDS(FUELRUN_FIELD_INT, FUELRUN_FIELD_BOOL, FUELRUN_FIELD_FLOAT,
                           FUELRUN_FIELD_STRING)};
#undef FUELRUN_FIELD_INT
#undef FUELRUN_FIELD_BOOL
#undef FUELRUN_FIELD_FLOAT
#undef FUELRUN_FIELD_STRING

// The index of the member called name in kPlayerDataFields, or -1.
int FindPlayerDataField(std::string_view name);

// text as valid UTF-8: each malformed or truncated sequence (and each encoded
// surrogate or value past U+10FFFF) becomes U+FFFD, the way .NET decodes bytes.
std::string ValidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

}  // namespace fuelrun
