#pragma once
// The 97 members of the save record, in the order they stand in the save file.
//
// Every place that declares, copies, encodes, decodes or prints the profile's
// fields expands this one table, so adding or reordering a field happens here and
// nowhere else. Each entry is KIND(saveName, profileName): the member's name in the
// save file and in PlayerData, and the name of the matching field of the in-memory
// Player. The two differ only for the balance (`money` in the file, `Money` on the
// Player).
//
// Use: pass one macro per kind, each taking (saveName, profileName):
//   #define DECLARE_INT(save, profile) std::int32_t save = 0;
//   FUELRUN_PROFILE_FIELDS(DECLARE_INT, DECLARE_BOOL, DECLARE_FLOAT, DECLARE_STRING)
//
// Kinds: INT is a signed 32-bit integer, BOOL a bool, FLOAT a 32-bit float and
// STRING a text that may be null.

#define FUELRUN_PROFILE_FIELDS(INT, BOOL, FLOAT, STRING) \
    INT(money, Money) \
    INT(currentCar, currentCar) \
    INT(bestScore, bestScore) \
    BOOL(car_1_owned, car_1_owned) \
    BOOL(car_4_owned, car_4_owned) \
    BOOL(car_8_owned, car_8_owned) \
    BOOL(car_9_owned, car_9_owned) \
    BOOL(car_10_owned, car_10_owned) \
    BOOL(car_11_owned, car_11_owned) \
    BOOL(car_21_owned, car_21_owned) \
    BOOL(car_23_owned, car_23_owned) \
    BOOL(car_29_owned, car_29_owned) \
    BOOL(car_46_owned, car_46_owned) \
    BOOL(car_57_owned, car_57_owned) \
    STRING(car_1_CurrentColor, car_1_CurrentColor) \
    STRING(car_4_CurrentColor, car_4_CurrentColor) \
    STRING(car_8_CurrentColor, car_8_CurrentColor) \
    STRING(car_9_CurrentColor, car_9_CurrentColor) \
    STRING(car_10_CurrentColor, car_10_CurrentColor) \
    STRING(car_11_CurrentColor, car_11_CurrentColor) \
    STRING(car_21_CurrentColor, car_21_CurrentColor) \
    STRING(car_23_CurrentColor, car_23_CurrentColor) \
    STRING(car_29_CurrentColor, car_29_CurrentColor) \
    STRING(car_46_CurrentColor, car_46_CurrentColor) \
    STRING(car_57_CurrentColor, car_57_CurrentColor) \
    INT(car_1_Upgrade_Speed, car_1_Upgrade_Speed) \
    INT(car_1_Upgrade_Acceleration, car_1_Upgrade_Acceleration) \
    INT(car_1_Upgrade_Handling, car_1_Upgrade_Handling) \
    INT(car_1_Upgrade_Fuel, car_1_Upgrade_Fuel) \
    BOOL(car_1_Upgrade_Turbo, car_1_Upgrade_Turbo) \
    BOOL(car_1_Upgrade_Nos, car_1_Upgrade_Nos) \
    INT(car_4_Upgrade_Speed, car_4_Upgrade_Speed) \
    INT(car_4_Upgrade_Acceleration, car_4_Upgrade_Acceleration) \
    INT(car_4_Upgrade_Handling, car_4_Upgrade_Handling) \
    INT(car_4_Upgrade_Fuel, car_4_Upgrade_Fuel) \
    BOOL(car_4_Upgrade_Turbo, car_4_Upgrade_Turbo) \
    BOOL(car_4_Upgrade_Nos, car_4_Upgrade_Nos) \
    INT(car_8_Upgrade_Speed, car_8_Upgrade_Speed) \
    INT(car_8_Upgrade_Acceleration, car_8_Upgrade_Acceleration) \
    INT(car_8_Upgrade_Handling, car_8_Upgrade_Handling) \
    INT(car_8_Upgrade_Fuel, car_8_Upgrade_Fuel) \
    BOOL(car_8_Upgrade_Turbo, car_8_Upgrade_Turbo) \
    BOOL(car_8_Upgrade_Nos, car_8_Upgrade_Nos) \
    INT(car_9_Upgrade_Speed, car_9_Upgrade_Speed) \
    INT(car_9_Upgrade_Acceleration, car_9_Upgrade_Acceleration) \
    INT(car_9_Upgrade_Handling, car_9_Upgrade_Handling) \
    INT(car_9_Upgrade_Fuel, car_9_Upgrade_Fuel) \
    BOOL(car_9_Upgrade_Turbo, car_9_Upgrade_Turbo) \
    BOOL(car_9_Upgrade_Nos, car_9_Upgrade_Nos) \
    INT(car_10_Upgrade_Speed, car_10_Upgrade_Speed) \
    INT(car_10_Upgrade_Acceleration, car_10_Upgrade_Acceleration) \
    INT(car_10_Upgrade_Handling, car_10_Upgrade_Handling) \
    INT(car_10_Upgrade_Fuel, car_10_Upgrade_Fuel) \
    BOOL(car_10_Upgrade_Turbo, car_10_Upgrade_Turbo) \
    BOOL(car_10_Upgrade_Nos, car_10_Upgrade_Nos) \
    INT(car_11_Upgrade_Speed, car_11_Upgrade_Speed) \
    INT(car_11_Upgrade_Acceleration, car_11_Upgrade_Acceleration) \
    INT(car_11_Upgrade_Handling, car_11_Upgrade_Handling) \
    INT(car_11_Upgrade_Fuel, car_11_Upgrade_Fuel) \
    BOOL(car_11_Upgrade_Turbo, car_11_Upgrade_Turbo) \
    BOOL(car_11_Upgrade_Nos, car_11_Upgrade_Nos) \
    INT(car_21_Upgrade_Speed, car_21_Upgrade_Speed) \
    INT(car_21_Upgrade_Acceleration, car_21_Upgrade_Acceleration) \
    INT(car_21_Upgrade_Handling, car_21_Upgrade_Handling) \
    INT(car_21_Upgrade_Fuel, car_21_Upgrade_Fuel) \
    BOOL(car_21_Upgrade_Turbo, car_21_Upgrade_Turbo) \
    BOOL(car_21_Upgrade_Nos, car_21_Upgrade_Nos) \
    INT(car_23_Upgrade_Speed, car_23_Upgrade_Speed) \
    INT(car_23_Upgrade_Acceleration, car_23_Upgrade_Acceleration) \
    INT(car_23_Upgrade_Handling, car_23_Upgrade_Handling) \
    INT(car_23_Upgrade_Fuel, car_23_Upgrade_Fuel) \
    BOOL(car_23_Upgrade_Turbo, car_23_Upgrade_Turbo) \
    BOOL(car_23_Upgrade_Nos, car_23_Upgrade_Nos) \
    INT(car_29_Upgrade_Speed, car_29_Upgrade_Speed) \
    INT(car_29_Upgrade_Acceleration, car_29_Upgrade_Acceleration) \
    INT(car_29_Upgrade_Handling, car_29_Upgrade_Handling) \
    INT(car_29_Upgrade_Fuel, car_29_Upgrade_Fuel) \
    BOOL(car_29_Upgrade_Turbo, car_29_Upgrade_Turbo) \
    BOOL(car_29_Upgrade_Nos, car_29_Upgrade_Nos) \
    INT(car_46_Upgrade_Speed, car_46_Upgrade_Speed) \
    INT(car_46_Upgrade_Acceleration, car_46_Upgrade_Acceleration) \
    INT(car_46_Upgrade_Handling, car_46_Upgrade_Handling) \
    INT(car_46_Upgrade_Fuel, car_46_Upgrade_Fuel) \
    BOOL(car_46_Upgrade_Turbo, car_46_Upgrade_Turbo) \
    BOOL(car_46_Upgrade_Nos, car_46_Upgrade_Nos) \
    INT(car_57_Upgrade_Speed, car_57_Upgrade_Speed) \
    INT(car_57_Upgrade_Acceleration, car_57_Upgrade_Acceleration) \
    INT(car_57_Upgrade_Handling, car_57_Upgrade_Handling) \
    INT(car_57_Upgrade_Fuel, car_57_Upgrade_Fuel) \
    BOOL(car_57_Upgrade_Turbo, car_57_Upgrade_Turbo) \
    BOOL(car_57_Upgrade_Nos, car_57_Upgrade_Nos) \
    INT(preferred_unit, preferred_unit) \
    INT(preferred_gearType, preferred_gearType) \
    INT(preferred_controlType, preferred_controlType) \
    FLOAT(preferred_effectVolume, preferred_effectVolume) \
    FLOAT(preferred_musicVolume, preferred_musicVolume) \
    INT(settings_qualityLevel, settings_qualityLevel)

namespace fuelrun {

// How many members the save record has.
inline constexpr int kProfileFieldCount = 97;

}  // namespace fuelrun
