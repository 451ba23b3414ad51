#include "shell/main_menu_manager.h"

#include <string>

#include "ads/ad_control_menu.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "garage/car_color_manager.h"
#include "garage/car_table.h"
#include "garage/change_car_menu.h"
#include "garage/screen_objects.h"
#include "platform/ad_service.h"
#include "platform/links.h"
#include "platform/orbit_camera.h"
#include "profile/player.h"
#include "profile/profile_events.h"
#include "shell/audio_sound_manager.h"

namespace fuelrun {

void MainMenuManager::Awake() {
    // The developer money key changes the balance behind the garage's back.
    MoneyChangedHandler() = [this] { UpdateTextMoney(); };
    platform::Links::Load();
}

// The handler holds a pointer to this object, so it is cleared before a later money change could
// call into a destroyed manager.
void MainMenuManager::OnDestroy() { MoneyChangedHandler() = nullptr; }

void MainMenuManager::Start() {
    asource = gameObject().GetComponent<engine::AudioSource>();
    // A drive may have been left while paused.
    engine::Time::SetTimeScale(1);
    if (AudioSoundManager* audio = AudioSoundManager::Instance()) {
        // Must come before the levels below: starting the music applies the profile's levels,
        // which would undo the effects mute. The clicks have their own level, so they stay audible
        // at the player's effects preference.
        audio->StartMenuMusic();
        audio->SetSFXVolume(-80);
        audio->SetMusicVolume(0);
        audio->SetMasterVolume(0);
    }
    platform::AdService::Get().ShowBanner();
    UpdateTextMoney();
    UpdateCarInfos();
}

void MainMenuManager::UpdateTextMoney() {
    Player* player = Player::Instance();
    if (text_Money && player) text_Money->text = std::to_string(player->Money);
}

void MainMenuManager::UpdateCarInfos() {
    auto selected = CarColorManager::SelectedCar();
    if (!selected) return;
    const CarRecord* car = selected->car;
    Player* player = selected->player;
    // The record holds pointers to members: owned names a flag in the player's profile, price a
    // field of CarUpgradeManager. One piece of code thus serves every car.
    if (player->*car->owned) {
        CarOwned();
        return;
    }
    // Car 1 has no price: the view changes but the price text and carCost stay.
    if (car->price) {
        std::int32_t price = CarUpgradeManager::Instance()->*car->price;
        if (text_lockedCarValue) text_lockedCarValue->text = std::to_string(price);
        carCost = price;
    }
    CarNotOwned();
}

// CarOwned and CarNotOwned switch the same five objects in opposite directions. An object added to
// one needs its counterpart in the other, or it keeps the state of the car shown before.
void MainMenuManager::CarOwned() {
    ShowObject(button_MainMenu_upgradeCar, true);
    ShowObject(button_MainMenu_customizeCar, true);
    ShowObject(button_MainMenu_drive, true);
    ShowObject(carNotOwned, false);
    ShowObject(button_BuyLockedCar, false);
}

void MainMenuManager::CarNotOwned() {
    ShowObject(button_MainMenu_upgradeCar, false);
    ShowObject(button_MainMenu_customizeCar, false);
    ShowObject(button_MainMenu_drive, false);
    ShowObject(carNotOwned, true);
    ShowObject(button_BuyLockedCar, true);
}

void MainMenuManager::Button_PanelMain_BuyCar() {
    Player* player = Player::Instance();
    if (!player) return;
    auto selected = CarColorManager::SelectedCar();
    if (selected && !selected->car->price) {
        // The starter car has no price: a profile that lost it gets it back for
        // nothing, never for the last price shown.
        player->*selected->car->owned = true;
        UpdateCarInfos();
        player->SavePlayer();
        return;
    }
    // Money and car go in one save, so a crash leaves neither or both.
    if (!player->Spend(carCost)) {
        ShowObject(panelDontHaveEnoughMoney, true);
        return;
    }
    // A number outside the sold cars has no flag to set.
    if (selected) player->*selected->car->owned = true;
    UpdateTextMoney();
    // Runs after the flag is set, so the view turns to the owned car and its drive button appears.
    UpdateCarInfos();
    player->SavePlayer();
}

void MainMenuManager::Button_Panel_DontHaveEnoughMoney_OK() { ShowObject(panelDontHaveEnoughMoney, false); }

void MainMenuManager::Show_ImportRefused() { ShowObject(panelImportRefused, true); }
void MainMenuManager::Button_Panel_ImportRefused_OK() { ShowObject(panelImportRefused, false); }

// Takes the number from the showcase, not from CarColorManager. The drive buttons call it before
// asking for the play scene, so the choice is on record before the garage is left.
void MainMenuManager::SaveCurrentCar() {
    Player* player = Player::Instance();
    ChangeCarMenu* showcase = ChangeCarMenu::Instance();
    if (!player || !showcase) return;
    player->currentCar = showcase->currentCar;
    player->SavePlayer();
}

void MainMenuManager::SetOrbitCamera(bool on) {
    if (!menuCam) return;
    if (auto* orbit = menuCam->GetComponent<platform::OrbitCamera>()) orbit->SetEnabled(on);
}

// Main panel.

void MainMenuManager::ButtonClick_PanelMain_Settings() {
    // Button_PanelSettings_Back reverses exactly these switches, so a panel hidden here must be
    // shown again there.
    ShowObject(panelMain, false);
    ShowObject(panelCarStats, false);
    ShowObject(panelCoin, false);
    ShowObject(panelSettings, true);
    SetOrbitCamera(false);
}

void MainMenuManager::Button_PanelMain_RateHeart() { platform::Links::Open(platform::Link::RateStore); }

// Unlike the settings and drive panels, this leaves the orbit camera and the money panel as they
// are.
void MainMenuManager::Button_PanelMain_Customizecolor() {
    ShowObject(panelCarStats, false);
    ShowObject(panelMain, false);
    ShowObject(panelColorChange, true);
}

void MainMenuManager::Button_PanelMain_Drive() {
    ShowObject(panelCoin, false);
    ShowObject(panelCarStats, false);
    ShowObject(panelMain, false);
    // The preset list may still be open from an earlier visit, so the drive panel is put back to
    // the mode choice each time it opens.
    ShowObject(panelBehaviour, false);
    ShowObject(panelGameMode, true);
    ShowObject(panelDrive, true);
    SetOrbitCamera(false);
    // Remembered now, saved when a mode is chosen.
    Player* player = Player::Instance();
    ChangeCarMenu* showcase = ChangeCarMenu::Instance();
    if (player && showcase) player->currentCar = showcase->currentCar;
}

// Every change has been saved when it was made.
void MainMenuManager::Button_PanelMain_Exit() { engine::Engine::Get().Quit(); }

void MainMenuManager::Button_PanelMain_UpgradeCar() {
    ShowObject(panelMain, false);
    ShowObject(mainPanelFooter, false);
    ShowObject(panelUpgradeCar, true);
}

// Only asks for the advert; the money is added in Button_Panel_RewardOk_OK.
void MainMenuManager::Button_PanelMain_WatchAd() {
    if (auto* ads = gameObject().GetComponent<AdControlMenu>()) ads->ShowAdd_ExtraMoney();
}

void MainMenuManager::Button_PanelUpgrage_Back() {
    ShowObject(panelUpgradeCar, false);
    ShowObject(panelMain, true);
    ShowObject(mainPanelFooter, true);
    ShowObject(panelCoin, true);
}

// Each call pays kAdReward, so one call must stand for one earned reward. The text is set from the
// balance after Earn, and the panel closes even without a profile.
void MainMenuManager::Button_Panel_RewardOk_OK() {
    Player* player = Player::Instance();
    if (player) {
        player->Earn(kAdReward);
        player->SavePlayer();
        if (text_Money) text_Money->text = std::to_string(player->Money);
    }
    SetOrbitCamera(true);
    ShowObject(panelRewardOk, false);
}

// Plays on the menu's own source, leaving the music player alone. Before Start has fetched that
// source, a click is silent.
void MainMenuManager::Button_Sound_Click() {
    if (asource) asource->PlayOneShot(clickAudio);
}

}  // namespace fuelrun
