#pragma once
// The player's profile: the one in-memory record of everything earned and chosen.
// Created with the start-up objects, kept across scene changes, and saved whole to
// the save file after every change that matters (never on quit).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/single_instance.h"
#include "profile/player_data.h"
#include "profile/profile_fields.h"

namespace fuelrun {

class Player : public engine::Component, public engine::SingleInstance<Player> {
public:
#define FUELRUN_PLAYER_INT(save, profile) std::int32_t profile = 0;
#define FUELRUN_PLAYER_BOOL(save, profile) bool profile = false;
#define FUELRUN_PLAYER_FLOAT(save, profile) float profile = 0.0f;
#define FUELRUN_PLAYER_STRING(save, profile) std::optional<std::string> profile;
    FUELRUN_PROFILE_FIELDS(FUELRUN_PLAYER_INT, FUELRUN_PLAYER_BOOL, FUELRUN_PLAYER_FLOAT, FUELRUN_PLAYER_STRING)
#undef FUELRUN_PLAYER_INT
#undef FUELRUN_PLAYER_BOOL
#undef FUELRUN_PLAYER_FLOAT
#undef FUELRUN_PLAYER_STRING

    void Awake() override;
    void Start() override;  // the profile's first frame: FirstOpen

    // Pays moneyTaken if the balance suffices (an equal balance leaves 0) and saves;
    // otherwise changes nothing and returns false.
    bool TakeMoney(std::int32_t moneyTaken);
    // Adds to the balance, stopping at the int32 limits rather than wrapping, and saves.
    void GiveMoney(std::int32_t moneyGiven);
    // The same two in memory only, for a purchase or reward that changes more than
    // the balance and then saves once: a crash leaves the state before or after it.
    bool Spend(std::int32_t moneyTaken);
    void Earn(std::int32_t moneyGiven);
    void SavePlayer();
    // Replaces every field from the save file. A missing or unreadable save leaves the
    // first-start values (never zeros and empty texts).
    void LoadPlayer();
    // Start-up decision: load the save, or build, save and mark the first-start profile.
    void FirstOpen();

    // Every field to its first-start value, stat values from the catalogue.
    void SetFirstStartValues();
    void CopyFrom(const PlayerData& record);
};

}  // namespace fuelrun
