#pragma once
// When a knock to the driven car is hard enough to feel in the hand, and how long the
// phone buzzes for it. Braking, steering and the road's bumps change the car's velocity
// by well under a metre a second in one physics step; running into a wall, a police car
// or the traffic changes it by several.
#include "engine/math.h"

namespace fuelrun {

class HardHitDetector {
public:
    static constexpr float kHardHit = 4.5f;      // m/s of velocity change within one step
    static constexpr int kShortestBuzz = 30;     // ms, at kHardHit
    static constexpr int kBuzzPerMetre = 10;     // ms more for each m/s beyond it
    static constexpr int kLongestBuzz = 150;     // ms
    static constexpr float kQuietAfter = 0.4f;   // s of game time: one crash, one buzz
    // A step in which the car went further than its speeds allow was a reset to the
    // start, not a hit.
    static constexpr float kJumpSlack = 1.0f;    // m

    // One physics step of dt seconds ending with the car at this position and velocity.
    // Returns the buzz in milliseconds, or 0.
    int Step(engine::Vec3 position, engine::Vec3 velocity, float dt);

private:
    bool started_ = false;
    engine::Vec3 position_, velocity_;
    float quiet_ = 0;
};

}  // namespace fuelrun
