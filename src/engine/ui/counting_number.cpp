/*
 * Eases the shown number from from_ to to_ as elapsed_ runs up to kSeconds, restarting whenever
 * the text holds a new target.
 */
#include "engine/ui/counting_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {
bool WholeNumber(const std::string& text, long long& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

std::string CountingNumber::Step(const std::string& text, float dt) {
    long long target = 0;
    if (!WholeNumber(text, target)) {
        // Forgets the count, so the next whole number shows at once.
        started_ = false;
        return text;
    }
    if (!started_) {
        started_ = true;
        from_ = to_ = target;
        elapsed_ = kSeconds;
        return text;
    }
    float share = std::clamp(elapsed_ / kSeconds, 0.0f, 1.0f);
    if (target != to_) {
        // Counting on from wherever the read-out stands now.
        double eased = 1 - (1 - share) * (1 - share);
        // Uses the old target and elapsed time, so it must come before both are replaced. Halfway
        // from 0 to 100, share 0.5 eases to 0.75 and the new count starts at 75.
        from_ = from_ + std::llround(static_cast<double>(to_ - from_) * eased);
        to_ = target;
        elapsed_ = 0;
        share = 0;
    }
    elapsed_ += std::max(dt, 0.0f);
    share = std::clamp(elapsed_ / kSeconds, 0.0f, 1.0f);
    if (share >= 1) return text;
    double eased = 1 - (1 - share) * (1 - share);  // quick start, gentle arrival
    return std::to_string(from_ + std::llround(static_cast<double>(to_ - from_) * eased));
}

}  // namespace engine
