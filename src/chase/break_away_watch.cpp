#include "chase/break_away_watch.h"

namespace fuelrun {

BreakAwayWatch::Change BreakAwayWatch::Step(float dt, bool seen, float nearest, engine::Vec3 playerAt) {
    bool found = seen || nearest <= kLostDistance;
    if (seen) lastSeen_ = playerAt;
    if (found) {
        hidden_ = 0;
        if (!lost_) return Change::None;
        lost_ = false;
        return Change::Spotted;
    }
    hidden_ += dt;
    if (lost_ || hidden_ < kLostSeconds) return Change::None;
    lost_ = true;
    return Change::Lost;
}

void BreakAwayWatch::Reset(engine::Vec3 playerAt) {
    hidden_ = 0;
    lost_ = false;
    lastSeen_ = playerAt;
}

}  // namespace fuelrun
