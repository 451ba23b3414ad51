#include "ads/ad_control_play.h"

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
    engine::Settings::SetInt(kAdCounterKey, engine::Settings::GetInt(kAdCounterKey) + 1);
    engine::Settings::Save();

    // Every third drive, or the first one after it at which an interstitial has loaded.
    if (engine::Settings::GetInt(kAdCounterKey) > 2 && ads.IsInterstitialReady()) {
        ads.ShowInterstitial();
        engine::Settings::SetInt(kAdCounterKey, 0);
        engine::Settings::Save();
    }
}

}  // namespace fuelrun
