#include "drive/screen_kept_on.h"

#include "drive/play_scene_menu_manager.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "platform/device.h"

namespace fuelrun {

void ScreenKeptOn::Update() {
    PlaySceneMenuManager* menu = PlaySceneMenuManager::Instance();
    const bool driving = menu && menu->canvasControl && menu->canvasControl->activeInHierarchy() &&
                         engine::Time::timeScale() > 0;
    platform::Device::KeepScreenOn(driving);
}

void ScreenKeptOn::OnDisable() { platform::Device::KeepScreenOn(false); }

}  // namespace fuelrun
