#include "drive/put_away_pause.h"

#include "drive/play_scene_menu_manager.h"
#include "engine/game_object.h"
#include "platform/device.h"

namespace fuelrun {
namespace {
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

void PutAwayPause::OnEnable() {
    listener_ = platform::Device::ListenForPutAway([] {
        PlaySceneMenuManager* menu = PlaySceneMenuManager::Instance();
        if (!menu || Shown(menu->canvasGameOver) || Shown(menu->canvasPauseMenu)) return;
        menu->Open_PauseMenu();
    });
}

void PutAwayPause::OnDisable() {
    platform::Device::StopListening(listener_);
    listener_ = 0;
}

}  // namespace fuelrun
