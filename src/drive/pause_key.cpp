#include "drive/pause_key.h"

#include "drive/play_scene_menu_manager.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "platform/ad_service.h"

namespace fuelrun {
namespace {
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

void PauseKey::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    PlaySceneMenuManager* menu = PlaySceneMenuManager::Instance();
    if (!menu || Shown(menu->canvasGameOver)) return;
    // Under the advert opening a drive, which holds the time at 0 itself: a pause
    // recorded now would resume the drive at 0.
    if (platform::AdService::Get().interstitialShowing()) return;
    if (Shown(menu->canvasPauseMenu)) {
        menu->Button_Sound_Click();
        menu->Close_PauseMenu();
    } else if (Shown(menu->canvasControl)) {
        menu->Button_Sound_Click();
        menu->Open_PauseMenu();
    }
}

}  // namespace fuelrun
