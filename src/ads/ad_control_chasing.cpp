/*
 * Asks for a rewarded video and, when the guarded callback delivers the reward, swaps the asking
 * buttons for a success panel; only texts and visibility change here, not the money.
 */
#include "ads/ad_control_chasing.h"

#include <string>

#include "drive/play_scene_menu_manager.h"
#include "engine/game_object.h"
#include "engine/ui/widget.h"
#include "garage/screen_objects.h"

namespace fuelrun {

void AdControlChasing::ShowAdd_DoubleRevenue() {
    PlaySceneMenuManager* menu = gameObject().GetComponent<PlaySceneMenuManager>();
    // A price label reading 500 gives "double revenue, 500 money"; with no menu or no label the
    // text stays empty.
    std::string pays = menu && menu->doublePrice ? "double revenue, " + menu->doublePrice->text + " money" : "";
    platform::AdService::Get().ShowRewardedVideo(
        guard_.Wrap([this](const platform::AdReward& reward) { ShowAdd_DoubleRevenue_Succeed(reward); }), pays);
}

void AdControlChasing::ShowAdd_DoubleRevenue_Succeed(const platform::AdReward&) {
    // Hidden before the menu lookup, so these go even if that lookup ends the handler early.
    for (engine::GameObject* o : disableWhenActive) ShowObject(o, false);
    PlaySceneMenuManager* menu = gameObject().GetComponent<PlaySceneMenuManager>();
    if (!menu) return;
    if (menu->doubleRevenue_succeed_money && menu->doublePrice)
        menu->doubleRevenue_succeed_money->text = menu->doublePrice->text;
    ShowObject(menu->add_DoubleRevenue_Succeed, true);
}

}  // namespace fuelrun
