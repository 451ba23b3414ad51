#include "garage/car_stats_readout.h"

#include <cctype>

#include "garage/car_color_manager.h"
#include "garage/stat_readout.h"
#include "profile/player.h"

namespace fuelrun {
namespace {
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

platform::SpeedUnit CarStatsReadout::PlayerUnit(const Player& player) {
    return player.preferred_unit == 1 ? platform::SpeedUnit::Mph : platform::SpeedUnit::Kmh;
}

void CarStatsReadout::Update() {
    auto selected = CarColorManager::SelectedCar();
    if (!selected) return;
    const CarRecord& car = *selected->car;
    const Player& player = *selected->player;
    const platform::SpeedUnit unit = PlayerUnit(player);
    const CarRecord* best = player.*car.owned ? nullptr : BestOwnedCar(player);
    for (int s = 0; s < kStatCount; ++s) {
        const Stat stat = static_cast<Stat>(s);
        const std::int32_t value = player.*car.stats[s];
        if (values[s]) values[s]->text = StatReadout(stat, value, unit);
        engine::Text* line = lines[s];
        if (!line) continue;
        if (!best) {
            line->text = StatMeaning(stat);
            line->color = kMeaning;
            continue;
        }
        const std::int32_t owned = player.*best->stats[s];
        const Compared c = CompareStat(value, owned);
        const std::string name = Upper(best->look.displayName);
        line->text = c == Compared::Same ? "same as your " + name
                                         : ComparisonText(stat, value, owned, unit) +
                                               (c == Compared::Better ? " better than " : " worse than ") + name;
        line->color = c == Compared::Better ? kBetter : c == Compared::Worse ? kWorse : kMeaning;
    }
}

}  // namespace fuelrun
