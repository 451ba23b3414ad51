/*
 * Refilling on enable lets the buy buttons charge the selected car's prices.
 */
#include "garage/upgrade_menu_panel.h"

#include "garage/upgrade_menu.h"

namespace fuelrun {

void UpgradeMenuPanel::OnEnable() {
    if (auto* shop = UpgradeMenu::Instance()) shop->GetUpgradeMenuValues();
}

}  // namespace fuelrun
