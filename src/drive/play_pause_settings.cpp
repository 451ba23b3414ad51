// The pause menu's settings view: units, gearbox and controls go to the vehicle
// package at once; the volumes are only stored, and heard when the pause menu closes.
// Every change is saved at once.
#include <cstdint>

#include "drive/driving_preferences.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/ui/widget.h"
#include "profile/player.h"

namespace fuelrun {
namespace {
bool IsOn(const engine::Toggle* t) { return t && t->isOn(); }
// The group turns the others off.
void TurnOn(engine::Toggle* t) {
    if (t) t->SetIsOnWithoutNotify(true);
}
void SetSlider(engine::Slider* s, float value) {
    if (s) s->SetValueWithoutNotify(value);
}

// The row's choice (-1 when none of its toggles is on, which changes nothing) into
// the vehicle package and the profile; saved either way.
void ApplyChoice(std::int32_t Player::*preference, int choice, void (*apply)(int)) {
    Player* player = Player::Instance();
    if (!player) return;
    if (choice >= 0) {
        apply(choice);
        player->*preference = choice;
    }
    player->SavePlayer();
}

// Only stored: the mixer hears it when the pause menu closes.
void StoreLevel(float Player::*preference, float decibels) {
    Player* player = Player::Instance();
    if (!player) return;
    player->*preference = decibels;
    player->SavePlayer();
}
}  // namespace

void PlaySceneMenuManager::CheckCurrentSettings() {
    Player* player = Player::Instance();
    if (!player) return;
    SetSlider(effectVolume, player->preferred_effectVolume);
    SetSlider(musicVolume, player->preferred_musicVolume);
    if (player->preferred_unit == 1) TurnOn(unit_mph);
    else if (player->preferred_unit == 0) TurnOn(unit_kmh);
    if (player->preferred_controlType == 2) TurnOn(cType_tilt);
    else if (player->preferred_controlType == 1) TurnOn(cType_arrow);
    else if (player->preferred_controlType == 0) TurnOn(cType_sw);
    if (player->preferred_gearType == 1) TurnOn(gShifting_manual);
    else if (player->preferred_gearType == 0) TurnOn(gShifting_auto);
}

void PlaySceneMenuManager::ApplySetting_Unit() {
    ApplyChoice(&Player::preferred_unit, IsOn(unit_kmh) ? 0 : IsOn(unit_mph) ? 1 : -1, ApplyUnitPreference);
}

void PlaySceneMenuManager::ApplySetting_GType() {
    ApplyChoice(&Player::preferred_gearType, IsOn(gShifting_auto) ? 0 : IsOn(gShifting_manual) ? 1 : -1,
                ApplyGearTypePreference);
}

// Neither the wheel nor the arrows on means the tilt toggle.
void PlaySceneMenuManager::ApplySetting_ControlType() {
    ApplyChoice(&Player::preferred_controlType, IsOn(cType_sw) ? 0 : IsOn(cType_arrow) ? 1 : 2,
                ApplyControlTypePreference);
}

void PlaySceneMenuManager::ApplySetting_MusicVolume(engine::Slider& slider) {
    StoreLevel(&Player::preferred_musicVolume, slider.value());
}

void PlaySceneMenuManager::ApplySetting_SfxVolume(engine::Slider& slider) {
    StoreLevel(&Player::preferred_effectVolume, slider.value());
}

}  // namespace fuelrun
