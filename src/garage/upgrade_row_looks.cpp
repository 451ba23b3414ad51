#include "garage/upgrade_row_looks.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"

#include "garage/car_color_manager.h"
#include "garage/car_stats_readout.h"
#include "garage/stat_readout.h"
#include "garage/upgrade_menu.h"
#include "profile/player.h"

namespace fuelrun {
namespace {
constexpr int kTurboRow = 4, kNitroRow = 5;
}

std::string UpgradeRowLooks::NextGain(const CarRecord& car, const Player& player, int row) {
    if (row == kTurboRow) return player.*car.turbo ? "" : "+ more power";
    if (row == kNitroRow) return player.*car.nos ? "" : "+ nitro boosts";
    if (row < 0 || row >= kStatCount) return "";
    const CarUpgradeManager& catalogue = *CarUpgradeManager::Instance();
    const Stat stat = static_cast<Stat>(row);
    const int next = NextStatLevel(car, player, catalogue, stat);
    if (next > 3) return "";
    const StatTable& table = catalogue.*car.statTables[row];
    return StatGainText(stat, player.*car.stats[row], table[next], CarStatsReadout::PlayerUnit(player));
}

void UpgradeRowLooks::Update() {
    auto selected = CarColorManager::SelectedCar();
    if (!selected) return;
    const CarRecord& car = *selected->car;
    const Player& player = *selected->player;
    for (int r = 0; r < kRows; ++r) {
        if (gains[r]) gains[r]->text = NextGain(car, player, r);
        const bool full = prices[r] && prices[r]->text == UpgradeMenu::kFullText;
        if (coins[r] && coins[r]->gameObject().activeSelf() == full) coins[r]->gameObject().SetActive(!full);
    }
    const CarUpgradeManager& catalogue = *CarUpgradeManager::Instance();
    for (int s = 0; s < kStatCount; ++s) {
        const Stat stat = static_cast<Stat>(s);
        const float max = StatBarMax(stat);
        const float now = std::clamp(static_cast<float>(player.*car.stats[s]) / max, 0.0f, 1.0f);
        const int next = NextStatLevel(car, player, catalogue, stat);
        const StatTable& table = catalogue.*car.statTables[s];
        const float after = next > 3 ? now : std::clamp(static_cast<float>(table[next]) / max, 0.0f, 1.0f);
        // The bar grows to a bought level rather than jumping (game time).
        if (barNow[s]) {
            float& fill = barNow[s]->fillAmount;
            fill = std::abs(fill - now) < 0.002f ? now : fill + (now - fill) * std::min(1.0f, engine::Time::deltaTime() * 6);
        }
        if (barNext[s]) barNext[s]->fillAmount = std::max(now, after);
    }
}

}  // namespace fuelrun
