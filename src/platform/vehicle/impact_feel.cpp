#include "platform/vehicle/impact_feel.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr float kShakeFrom = 1.5f;     // m/s: a kerb or a nudge
constexpr float kFullShake = 20;       // m/s: a wall at 70 km/h and more
constexpr float kDrivingAccel = 15;    // m/s² the hardest braking and cornering give
constexpr float kLinesFromKmh = 100, kLinesFullKmh = 180;
}  // namespace

ImpactFeel FeelOfImpact(float speedChange) {
    ImpactFeel f;
    if (!(speedChange > kShakeFrom)) return f;  // a NaN too
    f.shake = std::min(1.0f, (speedChange - kShakeFrom) / (kFullShake - kShakeFrom));
    if (speedChange >= kSparkingHit) f.sparks = std::min(90, static_cast<int>(std::lround(6 + speedChange * 3)));
    if (speedChange >= kBigHit) f.flash = std::min(1.0f, 0.45f + (speedChange - kBigHit) / 40);
    return f;
}

float HitPart(float speedChange, float dt) { return std::max(0.0f, speedChange - kDrivingAccel * std::max(dt, 0.0f)); }

float SpeedLinesStrength(float speedKmh, bool nitroBurning, int qualityLevel, bool effectsOn) {
    if (!effectsOn || qualityLevel < 2) return 0;
    float s = std::clamp((std::fabs(speedKmh) - kLinesFromKmh) / (kLinesFullKmh - kLinesFromKmh), 0.0f, 1.0f);
    if (nitroBurning) s = std::max(s, 0.45f) * 1.3f;
    return std::min(s, 1.0f);
}

DamageLook DamageLookFor(float damageLevel) {
    DamageLook d;
    float level = std::clamp(std::isnan(damageLevel) ? 0.0f : damageLevel, 0.0f, 1.0f);
    d.dents = std::min(DamageLook::kDents, static_cast<int>(level / 0.1f));
    d.headlampBroken = {level >= 0.35f, level >= 0.65f};
    d.tailLampBroken = level >= 0.45f;
    if (level >= 0.5f) d.bumperDroopDegrees = 8 + (level - 0.5f) * 44;  // 30 degrees wrecked
    return d;
}

}  // namespace platform
