/*
 * Turns one Escape press into at most one menu action, chosen by which canvas is showing.
 */
#include "drive/pause_key.h"

#include "drive/play_scene_menu_manager.h"
#include "engine/game_object.h"
#include "engine/input.h"

namespace fuelrun {
namespace {
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

void PauseKey::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    PlaySceneMenuManager* menu = PlaySceneMenuManager::Instance();
    // Tested first, so game over blocks the key even if another canvas is still active.
    if (!menu || Shown(menu->canvasGameOver)) return;
    if (Shown(menu->canvasPauseMenu)) {
        menu->Button_Sound_Click();
        menu->Close_PauseMenu();
    } else if (Shown(menu->canvasControl)) {
        // The else keeps a press that closed the menu from reopening it.
        menu->Button_Sound_Click();
        menu->Open_PauseMenu();
    }
}

}  // namespace fuelrun
