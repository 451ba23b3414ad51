// The pause menu's settings view: units, gearbox and controls go to the vehicle
// package at once; the volumes are only stored, and heard when the pause menu closes.
// Every change is saved at once.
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
    Player* player = Player::Instance();
    if (!player) return;
    int unit = IsOn(unit_kmh) ? 0 : IsOn(unit_mph) ? 1 : -1;
    if (unit >= 0) {
        ApplyUnitPreference(unit);
        player->preferred_unit = unit;
    }
    player->SavePlayer();
}

void PlaySceneMenuManager::ApplySetting_GType() {
    Player* player = Player::Instance();
    if (!player) return;
    int gearType = IsOn(gShifting_auto) ? 0 : IsOn(gShifting_manual) ? 1 : -1;
    if (gearType >= 0) {
        ApplyGearTypePreference(gearType);
        player->preferred_gearType = gearType;
    }
    player->SavePlayer();
}

// Neither the wheel nor the arrows on means the tilt toggle.
void PlaySceneMenuManager::ApplySetting_ControlType() {
    Player* player = Player::Instance();
    if (!player) return;
    int controlType = IsOn(cType_sw) ? 0 : IsOn(cType_arrow) ? 1 : 2;
    ApplyControlTypePreference(controlType);
    player->preferred_controlType = controlType;
    player->SavePlayer();
}

void PlaySceneMenuManager::ApplySetting_MusicVolume(engine::Slider& slider) {
    Player* player = Player::Instance();
    if (!player) return;
    player->preferred_musicVolume = slider.value();
    player->SavePlayer();
}

void PlaySceneMenuManager::ApplySetting_SfxVolume(engine::Slider& slider) {
    Player* player = Player::Instance();
    if (!player) return;
    player->preferred_effectVolume = slider.value();
    player->SavePlayer();
}

}  // namespace fuelrun
