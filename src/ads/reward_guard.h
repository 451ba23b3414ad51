#pragma once
// A reward handler that does nothing once its component has gone: a video can still
// be on screen when the scene that asked for it is replaced.
#include <functional>
#include <memory>
#include <utility>

#include "platform/ad_service.h"

namespace fuelrun {

class RewardGuard {
public:
    template <typename F>
    std::function<void(const platform::AdReward&)> Wrap(F handler) const {
        std::weak_ptr<const int> alive = alive_;
        return [alive, handler = std::move(handler)](const platform::AdReward& reward) {
            if (!alive.expired()) handler(reward);
        };
    }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace fuelrun
