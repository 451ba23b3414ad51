#include "chase/chase_stats.h"

#include <cmath>
#include <cstdio>

namespace fuelrun {

void ChaseStats::Step(float dt, engine::Vec3 position, float speedKmh) {
    seconds_ += dt;
    topKmh_ = std::max(topKmh_, std::fabs(speedKmh));
    engine::Vec3 moved = position - last_;
    moved.y = 0;
    float step = moved.Length();
    if (started_ && step <= kLongestStep) metres_ += step;
    started_ = true;
    last_ = position;
}

std::string ChaseStats::TimeText(float seconds) {
    long total = std::lround(std::max(0.0f, seconds));
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

std::string ChaseStats::DistanceText(float metres, bool miles) {
    char text[32];
    metres = std::max(0.0f, metres);
    if (miles) std::snprintf(text, sizeof text, "%.1f mi", metres / 1609.344f);
    else if (metres < 1000) std::snprintf(text, sizeof text, "%ld m", std::lround(metres));
    else std::snprintf(text, sizeof text, "%.1f km", metres / 1000);
    return text;
}

}  // namespace fuelrun
