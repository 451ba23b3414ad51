#pragma once
// The garage screen's controller: starts the garage (time, music, banner, money and
// car displays), moves between its panels, sells the shown car, starts a drive in
// the chosen mode and handling preset, pays the advert reward, runs the garage's
// settings panel, opens the outside links and quits.
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/single_instance.h"
#include "engine/ui/widget.h"

namespace engine {
class AudioSource;
}

namespace fuelrun {

class MainMenuManager : public engine::Component, public engine::SingleInstance<MainMenuManager> {
public:
    static constexpr std::int32_t kAdReward = 2500;

    // Panels.
    engine::GameObject* panelMain = nullptr;
    engine::GameObject* panelColorChange = nullptr;
    engine::GameObject* panelUpgradeCar = nullptr;
    engine::GameObject* panelSettings = nullptr;
    engine::GameObject* panelDrive = nullptr;
    engine::GameObject* panelBehaviour = nullptr;
    engine::GameObject* panelGameMode = nullptr;
    engine::GameObject* panelDontHaveEnoughMoney = nullptr;
    engine::GameObject* panelCarStats = nullptr;
    engine::GameObject* panelCoin = nullptr;
    engine::GameObject* panelRewardOk = nullptr;
    engine::GameObject* panelImportRefused = nullptr;  // a picked file that is no save
    engine::Text* text_Money = nullptr;

    // Sound: the menu's own source (taken from this object when the garage starts).
    engine::AudioSource* asource = nullptr;
    engine::AudioClip clickAudio;

    // Main-panel buttons shown only for an owned car.
    engine::GameObject* button_MainMenu_upgradeCar = nullptr;
    engine::GameObject* button_MainMenu_customizeCar = nullptr;
    engine::GameObject* button_MainMenu_drive = nullptr;
    engine::GameObject* mainPanelFooter = nullptr;

    // The purchase view and the price of the shown car when it is not owned.
    engine::GameObject* carNotOwned = nullptr;
    engine::GameObject* button_BuyLockedCar = nullptr;
    engine::Text* text_lockedCarValue = nullptr;
    std::int32_t carCost = 0;

    // The object carrying the garage's orbit camera.
    engine::GameObject* menuCam = nullptr;

    // Settings panel.
    engine::Toggle* toggle_panelSettings_graphicsQuality_low = nullptr;
    engine::Toggle* toggle_panelSettings_graphicsQuality_optimum = nullptr;
    engine::Toggle* toggle_panelSettings_graphicsQuality_high = nullptr;
    engine::Slider* effectVolume = nullptr;
    engine::Slider* musicVolume = nullptr;

    void Awake() override;
    void Start() override;  // the garage's first frame
    void OnDestroy() override;

    // Displays.
    void UpdateTextMoney();
    void UpdateCarInfos();
    void CarOwned();
    void CarNotOwned();

    // Car purchase.
    void Button_PanelMain_BuyCar();
    void Button_Panel_DontHaveEnoughMoney_OK();
    void SaveCurrentCar();

    // Main panel.
    void ButtonClick_PanelMain_Settings();
    void Button_PanelMain_RateHeart();
    void Button_PanelMain_Customizecolor();
    void Button_PanelMain_Drive();
    void Button_PanelMain_Exit();
    void Button_PanelMain_UpgradeCar();
    void Button_PanelMain_WatchAd();
    void Button_PanelUpgrage_Back();

    // Drive panel.
    void Button_Drive_Back();
    void Button_Drive_Free_Open();
    void Button_Drive_Free();
    void Button_Drive_Free_Simulator();
    void Button_Drive_Free_Racing();
    void Button_Drive_Free_Arcade();
    void Button_Drive_Free_Drift();
    void Button_Drive_Free_Fun();
    void Button_Drive_Traffic();
    void Button_Drive_Chasing();

    // Advert reward.
    void Button_Panel_RewardOk_OK();

    // Import save: the picked file was refused (shell/imported_save.h).
    void Show_ImportRefused();
    void Button_Panel_ImportRefused_OK();

    // Settings panel.
    void Check_PanelSettings();
    void Button_PanelSettings_SetGraphicsQuality();
    void ApplySetting_MusicVolume(engine::Slider& slider);
    void ApplySetting_SfxVolume(engine::Slider& slider);
    void Button_PanelSettings_Back();
    void Button_PanelSettings_ButtonFacebook();
    void Button_PanelSettings_ButtonTwitter();
    void Button_PanelSettings_ButtonInstagram();
    void Button_PanelSettings_ButtonPrivacyPolicy();

    void Button_Sound_Click();

    // Switches the garage's orbit camera on or off (off while a panel covers the car).
    void SetOrbitCamera(bool on);
};

}  // namespace fuelrun
