// The garage's settings panel: graphics quality, music and effects levels, each
// saved at once, and the outside links.
#include "engine/engine.h"
#include "garage/screen_objects.h"
#include "platform/links.h"
#include "platform/vehicle_settings.h"
#include "profile/player.h"
#include "shell/audio_sound_manager.h"
#include "shell/main_menu_manager.h"

namespace fuelrun {
namespace {
bool IsOn(const engine::Toggle* t) { return t && t->isOn(); }
void TurnOn(engine::Toggle* t) {
    if (t) t->SetIsOnWithoutNotify(true);
}
}  // namespace

void MainMenuManager::Check_PanelSettings() {
    Player* player = Player::Instance();
    if (!player) return;
    // Showing the stored values is no change: nothing is applied or saved here.
    if (effectVolume) effectVolume->SetValueWithoutNotify(player->preferred_effectVolume);
    if (musicVolume) musicVolume->SetValueWithoutNotify(player->preferred_musicVolume);
    switch (player->settings_qualityLevel) {
        case 0: TurnOn(toggle_panelSettings_graphicsQuality_low); break;
        case 1: TurnOn(toggle_panelSettings_graphicsQuality_optimum); break;
        case 2: TurnOn(toggle_panelSettings_graphicsQuality_high); break;
        default: break;  // an unknown level leaves the toggles as they are
    }
}

void MainMenuManager::Button_PanelSettings_SetGraphicsQuality() {
    Player* player = Player::Instance();
    if (!player) return;
    int level = IsOn(toggle_panelSettings_graphicsQuality_low)       ? 0
                : IsOn(toggle_panelSettings_graphicsQuality_optimum) ? 1
                : IsOn(toggle_panelSettings_graphicsQuality_high)    ? 2
                                                                     : -1;
    if (level >= 0) {
        player->settings_qualityLevel = level;
        engine::Engine::Get().SetQualityLevel(level);
        // Low quality drops the car's particle effects and skid marks.
        auto& vehicle = platform::VehicleSettings::Get();
        vehicle.noParticleEffects = level == 0;
        vehicle.noSkidMarks = level == 0;
    }
    player->SavePlayer();
}

void MainMenuManager::ApplySetting_MusicVolume(engine::Slider& slider) {
    if (AudioSoundManager* audio = AudioSoundManager::Instance()) audio->SetMusicVolume(slider.value());
    Player* player = Player::Instance();
    if (!player) return;
    // The exact slider value, not the whole decibels the audio manager keeps.
    player->preferred_musicVolume = slider.value();
    player->SavePlayer();
}

// Effects stay muted in the garage; the level is heard in the next drive, and in the
// garage's own clicks at once.
void MainMenuManager::ApplySetting_SfxVolume(engine::Slider& slider) {
    Player* player = Player::Instance();
    if (!player) return;
    player->preferred_effectVolume = slider.value();
    if (AudioSoundManager* audio = AudioSoundManager::Instance()) audio->SetInterfaceVolume(slider.value());
    player->SavePlayer();
}

void MainMenuManager::Button_PanelSettings_Back() {
    SetOrbitCamera(true);
    ShowObject(panelCoin, true);
    ShowObject(panelSettings, false);
    ShowObject(panelMain, true);
    ShowObject(panelCarStats, true);
}

void MainMenuManager::Button_PanelSettings_ButtonFacebook() { platform::Links::Open(platform::Link::Facebook); }
void MainMenuManager::Button_PanelSettings_ButtonTwitter() { platform::Links::Open(platform::Link::Twitter); }
void MainMenuManager::Button_PanelSettings_ButtonInstagram() { platform::Links::Open(platform::Link::Instagram); }
void MainMenuManager::Button_PanelSettings_ButtonPrivacyPolicy() {
    platform::Links::Open(platform::Link::PrivacyPolicy);
}

}  // namespace fuelrun
