#include "profile/player.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "garage/car_table.h"
#include "garage/car_upgrade_manager.h"
#include "profile/save_system.h"

namespace fuelrun {

PlayerData::PlayerData(const Player& player) {
#define FUELRUN_COPY(save, profile) save = player.profile;
    // One macro serves all four kinds because plain assignment copies each of them, including a
    // null string as null.
    FUELRUN_PROFILE_FIELDS(FUELRUN_COPY, FUELRUN_COPY, FUELRUN_COPY, FUELRUN_COPY)
#undef FUELRUN_COPY
}

bool SaveSystem::SavePlayer(const Player& player) { return SaveRecord(PlayerData(player)); }

void Player::CopyFrom(const PlayerData& record) {
#define FUELRUN_COPY(save, profile) profile = record.save;
    FUELRUN_PROFILE_FIELDS(FUELRUN_COPY, FUELRUN_COPY, FUELRUN_COPY, FUELRUN_COPY)
#undef FUELRUN_COPY
}

void Player::Awake() { engine::Engine::Get().DontDestroyOnLoad(&gameObject()); }

void Player::Start() { FirstOpen(); }

void Player::SetFirstStartValues() {
    Money = 5000;
    currentCar = 0;
    bestScore = 0;
    // The catalogue must exist before this runs, as the level-0 stats are read through it.
    CarUpgradeManager* catalogue = CarUpgradeManager::Instance();
    const std::string green = "green";
    for (const CarRecord& car : Cars()) {
        this->*car.owned = car.number == 1;
        this->*car.color = green;
        for (int s = 0; s < kStatCount; ++s) this->*car.stats[s] = (catalogue->*car.statTables[s])[0];
        this->*car.turbo = false;
        this->*car.nos = false;
    }
    preferred_unit = 0;
    preferred_gearType = 0;
    preferred_controlType = 1;
    preferred_effectVolume = -20.0f;
    preferred_musicVolume = -10.0f;
    settings_qualityLevel = 1;
}

void Player::FirstOpen() {
    if (engine::Settings::HasKey("firstOpen")) {
        LoadPlayer();
        return;
    }
    // Settings lost or damaged do not make a first start while the save still reads.
    LoadOutcome outcome = SaveSystem::Load();
    if (outcome.record) {
        CopyFrom(*outcome.record);
        engine::Settings::SetInt("firstOpen", 1);
        engine::Settings::Save();
        engine::Log::Info("the settings had no first-start marker but the save reads: loaded it and stored the marker again");
        return;
    }
    SetFirstStartValues();
    if (SaveSystem::SavesHeld()) {
        engine::Log::Warning("playing on a new profile in memory; the save file is left as it is");
        return;
    }
    SavePlayer();
    engine::Settings::SetInt("firstOpen", 1);
    engine::Settings::Save();
}

void Player::LoadPlayer() {
    LoadOutcome outcome = SaveSystem::Load();
    if (outcome.record) {
        CopyFrom(*outcome.record);
        return;
    }
    // No readable save: play on from a fresh profile rather than from zeros. A damaged
    // file has been kept aside by the save system, so nothing is lost by saving later;
    // an unreadable one, or a damaged one that could not be moved, holds saves.
    SetFirstStartValues();
    if (SaveSystem::SavesHeld())
        engine::Log::Warning("playing on a new profile in memory; the save file is left as it is");
    else if (outcome.status == LoadStatus::Damaged)
        engine::Log::Warning("starting from a new profile; the unreadable save was kept as " + outcome.movedTo);
}

bool Player::Spend(std::int32_t moneyTaken) {
    if (Money < moneyTaken) return false;
    // A negative price on a balance near the limit must not wrap.
    std::int64_t left = static_cast<std::int64_t>(Money) - moneyTaken;
    // Only the upper limit needs a clamp, since the check above makes left at least 0. A price of
    // -10 on a balance of 2147483647 gives 2147483657, which is cut back to 2147483647.
    Money = static_cast<std::int32_t>(std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max()));
    return true;
}

void Player::Earn(std::int32_t moneyGiven) {
    // Summed in 64 bits, where two int32 values cannot overflow. Both ends are clamped because
    // moneyGiven may be negative, and no balance check stops it from taking the balance below 0.
    std::int64_t sum = static_cast<std::int64_t>(Money) + moneyGiven;
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    Money = static_cast<std::int32_t>(sum < lo ? lo : (sum > hi ? hi : sum));
}

bool Player::TakeMoney(std::int32_t moneyTaken) {
    // A refused payment returns before the save, so the file is not rewritten for nothing.
    if (!Spend(moneyTaken)) return false;
    SavePlayer();
    return true;
}

void Player::GiveMoney(std::int32_t moneyGiven) {
    Earn(moneyGiven);
    SavePlayer();
}

void Player::SavePlayer() { SaveSystem::SavePlayer(*this); }

}  // namespace fuelrun
