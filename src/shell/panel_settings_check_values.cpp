/*
 * Passes the panel's enable event to the main menu manager, if one exists.
 */
#include "shell/panel_settings_check_values.h"

#include "shell/main_menu_manager.h"

namespace fuelrun {

void PanelSettingsCheckValues::OnEnable() {
    if (auto* menu = MainMenuManager::Instance()) menu->Check_PanelSettings();
}

}  // namespace fuelrun
