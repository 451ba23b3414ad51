#include "chase/chase_heat.h"

#include <algorithm>

namespace fuelrun {

void ChaseHeat::Step(float dt, bool pursued, bool lost, int score) {
    float gained = std::max(0, score - lastScore_) / kScorePerLevel;
    lastScore_ = score;
    if (lost) {
        heat_ -= dt / kCoolSecondsPerLevel;
    } else {
        heat_ += gained;
        if (pursued) heat_ += dt / kPursuitSecondsPerLevel;
    }
    heat_ = std::clamp(heat_, 0.0f, float(kTopLevel - 1));
    highest_ = std::max(highest_, level());
}

int ChaseHeat::level() const { return std::clamp(1 + int(heat_), 1, kTopLevel); }

int ChaseHeat::PoliceFor(int level) { return std::clamp(level, 1, kMostPolice); }

}  // namespace fuelrun
