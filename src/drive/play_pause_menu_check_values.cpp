/*
 * Refreshes the pause menu on enabling only, so a balance that changes while it is open shows at
 * the next opening.
 */
#include "drive/play_pause_menu_check_values.h"

#include <string>

#include "drive/play_scene_menu_manager.h"
#include "engine/ui/widget.h"
#include "profile/player.h"

namespace fuelrun {

void PlayPauseMenuCheckValues::OnEnable() {
    if (auto* menu = PlaySceneMenuManager::Instance()) menu->CheckCurrentSettings();
    Player* player = Player::Instance();
    if (player && moneyText) moneyText->text = std::to_string(player->Money);
}

}  // namespace fuelrun
