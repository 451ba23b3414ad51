#pragma once
// Whether the police have lost the player: out of every police car's sight and more
// than 120 m from each for 8 s in a row. Seen again (or any police car that close),
// the chase is on once more. Keeps where the player was last seen, for the search.
#include "engine/math.h"

namespace fuelrun {

class BreakAwayWatch {
public:
    static constexpr float kLostDistance = 120;
    static constexpr float kLostSeconds = 8;

    enum class Change { None, Lost, Spotted };

    // One step. `seen`: some police car sees the player now; `nearest`: metres to the
    // nearest police car; `playerAt`: where the player is.
    Change Step(float dt, bool seen, float nearest, engine::Vec3 playerAt);

    bool lost() const { return lost_; }
    float hiddenFor() const { return hidden_; }
    engine::Vec3 lastSeen() const { return lastSeen_; }
    void Reset(engine::Vec3 playerAt);

private:
    float hidden_ = 0;
    bool lost_ = false;
    engine::Vec3 lastSeen_;
};

}  // namespace fuelrun
