#pragma once
// The chase game-over screen's rewarded advert: a video watched to the end doubles
// the chase's revenue. Sits on the PlaySceneMenuManager object.
#include <vector>

#include "ads/reward_guard.h"
#include "engine/component.h"
#include "platform/ad_service.h"

namespace engine {
class GameObject;
}

namespace fuelrun {

class AdControlChasing : public engine::Component {
public:
    // Hidden once the advert has paid out (the buttons that would ask for it again).
    std::vector<engine::GameObject*> disableWhenActive;

    void ShowAdd_DoubleRevenue();
    // Reward handler: shows the success panel with the doubled revenue.
    void ShowAdd_DoubleRevenue_Succeed(const platform::AdReward& reward);

private:
    RewardGuard guard_;
};

}  // namespace fuelrun
