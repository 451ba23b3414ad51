#include "drive/put_away_pause.h"

#include "drive/play_scene_menu_manager.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "platform/ad_service.h"
#include "platform/device.h"

namespace fuelrun {
namespace {
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

void PutAwayPause::OnEnable() {
    listener_ = platform::Device::ListenForPutAway([this] {
        pending_ = true;
        TryToPause();
    });
}

void PutAwayPause::OnDisable() {
    platform::Device::StopListening(listener_);
    listener_ = 0;
    pending_ = false;
}

void PutAwayPause::Update() {
    if (pending_) TryToPause();
}

void PutAwayPause::TryToPause() {
    PlaySceneMenuManager* menu = PlaySceneMenuManager::Instance();
    if (!menu || Shown(menu->canvasGameOver) || Shown(menu->canvasPauseMenu)) {
        pending_ = false;
        return;
    }
    // The advert holds the time at 0 and gives it back when it closes: a pause recorded
    // now would resume the drive at 0.
    if (platform::AdService::Get().interstitialShowing() || engine::Time::timeScale() <= 0) return;
    pending_ = false;
    menu->Open_PauseMenu();
}

}  // namespace fuelrun
