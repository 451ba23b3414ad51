#include "garage/stat_readout.h"

#include <cmath>
#include <cstdlib>

#include "profile/player.h"

namespace fuelrun {
namespace {
constexpr float kMilesPerKm = 0.621371f;

long SpeedInUnit(std::int32_t kmh, platform::SpeedUnit unit) {
    return std::lround(unit == platform::SpeedUnit::Mph ? kmh * kMilesPerKm : static_cast<float>(kmh));
}
const char* UnitLabel(platform::SpeedUnit unit) { return unit == platform::SpeedUnit::Mph ? "mph" : "km/h"; }

std::string Signed(long n) { return (n > 0 ? "+" : n < 0 ? "-" : "") + std::to_string(std::labs(n)); }

// A signed difference in the stat's own terms. Acceleration and handling are engine
// and tyre figures with no unit a player knows, so their change is a share of the
// value they start from.
std::string Difference(Stat stat, std::int32_t from, std::int32_t to, platform::SpeedUnit unit) {
    switch (stat) {
        case Stat::Speed: return Signed(SpeedInUnit(to, unit) - SpeedInUnit(from, unit)) + " " + UnitLabel(unit);
        case Stat::Fuel: return Signed(static_cast<long>(to) - from) + " L";
        default: break;
    }
    if (from <= 0) return Signed(static_cast<long>(to) - from);
    return Signed(std::lround(100.0 * (static_cast<double>(to) - from) / from)) + " %";
}
}  // namespace

const char* StatMeaning(Stat stat) {
    switch (stat) {
        case Stat::Speed: return "flat out on a long road";
        case Stat::Acceleration: return "how hard it pulls away";
        case Stat::Handling: return "how well it holds a corner";
        case Stat::Fuel: return "the tank: longer chases";
    }
    return "";
}

float StatBarMax(Stat stat) {
    switch (stat) {
        case Stat::Speed:
        case Stat::Fuel: return 350;
        default: return 3500;
    }
}

std::string StatReadout(Stat stat, std::int32_t value, platform::SpeedUnit unit) {
    switch (stat) {
        case Stat::Speed: return std::to_string(SpeedInUnit(value, unit)) + " " + UnitLabel(unit);
        case Stat::Fuel: return std::to_string(value) + " L";
        default: break;
    }
    // The eleven cars span about 1800 to 3400: four words over that span.
    static const char* const kPull[] = {"Gentle", "Lively", "Quick", "Fierce"};
    static const char* const kGrip[] = {"Soft", "Steady", "Sharp", "Razor"};
    int band = static_cast<int>((value - 1800) / 400);
    band = band < 0 ? 0 : band > 3 ? 3 : band;
    return stat == Stat::Acceleration ? kPull[band] : kGrip[band];
}

std::string StatGainText(Stat stat, std::int32_t from, std::int32_t to, platform::SpeedUnit unit) {
    if (from == to) return "";
    return Difference(stat, from, to, unit);
}

Compared CompareStat(std::int32_t locked, std::int32_t owned) {
    return locked > owned ? Compared::Better : locked < owned ? Compared::Worse : Compared::Same;
}

std::string ComparisonText(Stat stat, std::int32_t locked, std::int32_t owned, platform::SpeedUnit unit) {
    if (CompareStat(locked, owned) == Compared::Same) return "SAME";
    return Difference(stat, owned, locked, unit);
}

const CarRecord* BestOwnedCar(const Player& player) {
    const CarRecord* best = nullptr;
    float bestScore = -1;
    for (const CarRecord& car : Cars()) {
        if (!(player.*car.owned)) continue;
        float score = 0;
        for (int s = 0; s < kStatCount; ++s)
            score += static_cast<float>(player.*car.stats[s]) / StatBarMax(static_cast<Stat>(s));
        if (score >= bestScore) {
            best = &car;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace fuelrun
