#include "shell/imported_save.h"

#include "engine/log.h"
#include "profile/player.h"
#include "profile/save_import.h"
#include "profile/save_system.h"
#include "shell/game_scene_manager.h"
#include "shell/main_menu_manager.h"

namespace fuelrun {

bool TakeImportedSave(std::span<const std::uint8_t> bytes) {
    SaveImport result = ImportSaveFile(bytes);
    if (!result.ok) {
        // ImportSaveFile has logged why.
        if (MainMenuManager* menu = MainMenuManager::Instance()) menu->Show_ImportRefused();
        return false;
    }
    // The save file now holds one whole save, so saving is allowed again.
    SaveSystem::ReleaseSaves();
    if (Player* player = Player::Instance()) player->LoadPlayer();
    if (GameSceneManager* scenes = GameSceneManager::Instance()) scenes->Load_MainMenu();
    return true;
}

void RefuseImportedSave(const std::string& why) {
    engine::Log::Warning("Import save refused: " + why);
    if (MainMenuManager* menu = MainMenuManager::Instance()) menu->Show_ImportRefused();
}

}  // namespace fuelrun
