#pragma once
// The garage's advert placements: the banner and an interstitial request when the
// garage starts, and the rewarded video behind the watch-advert button, which pays
// 2500 once the player confirms the reward panel. Sits on the MainMenuManager object.
#include "ads/reward_guard.h"
#include "engine/component.h"
#include "platform/ad_service.h"

namespace fuelrun {

class AdControlMenu : public engine::Component {
public:
    void Start() override;  // show the banner; request an interstitial unless one is ready

    // The watch-advert button.
    void ShowAdd_ExtraMoney();
    // Reward handler: turns the orbit camera off and shows the reward panel.
    void ShowAdd_ExtraMoney_Succeed(const platform::AdReward& reward);

private:
    RewardGuard guard_;
};

}  // namespace fuelrun
