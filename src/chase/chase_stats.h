#pragma once
// What one chase came to, for the game-over card: time survived from the go, distance
// driven, top speed. A jump of the car (a reset, a put-back) is not distance driven.
#include <string>

#include "engine/math.h"

namespace fuelrun {

class ChaseStats {
public:
    // Farther than this in one physics step is a jump, not driving.
    static constexpr float kLongestStep = 5;

    void Step(float dt, engine::Vec3 position, float speedKmh);

    float seconds() const { return seconds_; }
    float metres() const { return metres_; }
    float topKmh() const { return topKmh_; }

    // "2:05", "1:02:05"
    static std::string TimeText(float seconds);
    // "850 m", "3.4 km"; in miles ("0.5 mi") where speeds are in mph.
    static std::string DistanceText(float metres, bool miles);

private:
    float seconds_ = 0, metres_ = 0, topKmh_ = 0;
    bool started_ = false;
    engine::Vec3 last_;
};

}  // namespace fuelrun
