/*
 * Starts the menu's adverts and offers a rewarded video whose guarded callback only opens the
 * reward panel, adding no money itself.
 */
#include "ads/ad_control_menu.h"

#include <string>

#include "shell/main_menu_manager.h"

namespace fuelrun {

void AdControlMenu::Start() {
    auto& ads = platform::AdService::Get();
    ads.ShowBanner();
    if (!ads.IsInterstitialReady()) ads.RequestInterstitial();
}

void AdControlMenu::ShowAdd_ExtraMoney() {
    platform::AdService::Get().ShowRewardedVideo(
        guard_.Wrap([this](const platform::AdReward& reward) { ShowAdd_ExtraMoney_Succeed(reward); }),
        std::to_string(MainMenuManager::kAdReward) + " money");
}

void AdControlMenu::ShowAdd_ExtraMoney_Succeed(const platform::AdReward&) {
    // Looked up when the reward arrives, not when the video was requested; with no menu then, the
    // handler does nothing.
    MainMenuManager* menu = MainMenuManager::Instance();
    if (!menu) return;
    // The camera stays still while the player reads the reward panel.
    menu->SetOrbitCamera(false);
    if (menu->panelRewardOk) menu->panelRewardOk->SetActive(true);
}

}  // namespace fuelrun
