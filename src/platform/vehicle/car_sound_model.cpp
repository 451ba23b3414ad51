#include "platform/vehicle/car_sound_model.h"

#include <algorithm>
#include <cmath>

namespace platform::car_sound {

namespace {
float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
float Revs(const EngineState& s) { return Clamp01((s.rpm - s.idleRpm) / std::max(s.maxRpm - s.idleRpm, 1.0f)); }
// Impulses in N·s: below a knock nothing is heard; a crunch from here; full level at the top.
constexpr float kKnock = 900;
constexpr float kCrunch = 4000;
constexpr float kFull = 5000;
// A crash stands well out of the engine: above a one-to-one level.
constexpr float kLoudest = 4.0f;
}  // namespace

float EnginePitch(float rpm) { return (std::max(rpm, 0.0f) + kPitchOffsetRpm) / (kLoopRpm + kPitchOffsetRpm); }

EngineVoice Engine(const EngineState& s) {
    EngineVoice v;
    if (!s.running) return v;
    v.pitch = EnginePitch(s.rpm);
    float revs = Revs(s);
    float load = Clamp01(s.throttle);
    float level = 0.75f + 0.25f * revs;
    // The clutch is in for the first part of a change: the drive and the note drop
    // away, then come back.
    float sag = 1;
    if (s.sinceShift >= 0 && s.sinceShift < kShiftDip) {
        float u = s.sinceShift / kShiftDip;
        sag = 0.45f + 0.55f * u * u;
        load *= u;
    }
    // At the limiter the spark is cut on and off: the note stutters.
    if (s.rpm >= s.maxRpm * 0.985f && load > 0.5f) {
        double beat = s.time * kLimiterHz;
        if (beat - std::floor(beat) < 0.45) level *= 0.5f;
    }
    v.loaded = level * sag * (0.5f + 0.5f * load) * load;
    v.lifted = level * sag * 0.6f * (1 - load);
    return v;
}

Whistle Turbo(bool fitted, const EngineState& s) {
    if (!fitted || !s.running) return {};
    float revs = Revs(s);
    return {0.55f * Clamp01(s.throttle) * revs * revs, 0.7f + 0.5f * revs};
}

float Nitro(bool burning, bool running) { return burning && running ? 0.9f : 0.0f; }

TyreVoice Tyres(float slip, float speed, bool handbrake) {
    TyreVoice v;
    float moving = Clamp01((std::abs(speed) - 1.5f) / 6.0f);
    v.squeal = Clamp01((slip - 0.3f) / 0.4f) * moving * (handbrake ? 1.0f : 0.8f);
    v.scrub = 0.5f * Clamp01((slip - 0.12f) / 0.3f) * moving;
    return v;
}

Impact Hit(float impulse) {
    Impact i;
    if (!(impulse >= kKnock)) return i;
    i.heard = true;
    i.crunch = impulse >= kCrunch;
    // Loudness grows with the impulse's logarithm, as a hit's loudness is heard.
    i.gain = 0.3f + (kLoudest - 0.3f) * Clamp01(std::log(impulse / kKnock) / std::log(kFull / kKnock));
    return i;
}

float ScrapeGain(bool flankTouching, float speed) {
    return flankTouching ? 0.4f + 0.6f * Clamp01((std::abs(speed) - 1.0f) / 12.0f) : 0.0f;
}

bool SirenHeard(bool chasing, bool engineRunning, float distanceToPlayer) {
    return chasing && engineRunning && distanceToPlayer <= kSirenRange;
}

EngineVoice TrafficEngine(float speed) {
    // A gentle driver in a middle gear: 1000 rpm standing, 180 rpm more per m/s.
    float rpm = std::min(1000 + 180 * std::max(speed, 0.0f), 4500.0f);
    return {EnginePitch(rpm), 0.15f * Clamp01(speed / 4), 0.3f};
}

}  // namespace platform::car_sound
