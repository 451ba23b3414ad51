#include "ads/ad_control_play.h"

#include <algorithm>
#include <limits>

#include "engine/settings_store.h"
#include "platform/ad_service.h"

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
    }
}

}  // namespace fuelrun
