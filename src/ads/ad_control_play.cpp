#include "ads/ad_control_play.h"

#include <algorithm>
#include <limits>

#include "engine/settings_store.h"
#include "engine/time.h"
#include "platform/ad_service.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {

void AdControlPlay::Start() {
    auto& ads = platform::AdService::Get();
    ads.HideBanner();

    if (!engine::Settings::HasKey(kAdCounterKey)) {
        engine::Settings::SetInt(kAdCounterKey, 0);
        engine::Settings::Save();
    }
    // A stored counter past the int range or below zero (a hand-edited file) counts on
    // from where it can, never overflowing.
    const int counter = std::max(engine::Settings::GetInt(kAdCounterKey), 0);
    engine::Settings::SetInt(kAdCounterKey, counter < std::numeric_limits<int>::max() ? counter + 1 : counter);
    engine::Settings::Save();

    // Every third drive, or the first one after it at which an interstitial has loaded.
    if (engine::Settings::GetInt(kAdCounterKey) > 2 && ads.IsInterstitialReady()) {
        ads.ShowInterstitial();
        engine::Settings::SetInt(kAdCounterKey, 0);
        engine::Settings::Save();
        hold_ = Hold::Waiting;  // the set-up may start the drive later in this frame
    }
}

void AdControlPlay::Update() {
    if (hold_ == Hold::None) return;
    platform::VehicleController* car = platform::PlayerVehicle();
    if (hold_ == Hold::Waiting) {
        // What the drive was set to once every part of the scene has started.
        hold_ = Hold::Holding;
        heldTimeScale_ = engine::Time::timeScale();
        heldControl_ = car ? car->canControl : true;
    }
    if (platform::AdService::Get().interstitialShowing()) {
        engine::Time::SetTimeScale(0);
        if (car) car->canControl = false;
        return;
    }
    hold_ = Hold::None;
    engine::Time::SetTimeScale(heldTimeScale_);
    if (car) car->canControl = heldControl_;
}

}  // namespace fuelrun
