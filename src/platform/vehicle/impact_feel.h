#pragma once
// How hits, speed and wear read on screen, worked out from the car's numbers alone:
// how hard the camera shakes and how many sparks fly for a change in velocity, when a
// hit is big enough to flash the screen's edges, how strong the speed lines are, and
// which marks of damage a car shows. The camera, the effects and the car's parts
// follow these; none of it draws.
#include <array>

namespace platform {

// What one hit gives, from the sudden change in the car's velocity (m/s) in one step.
struct ImpactFeel {
    float shake = 0;  // 0 none .. 1 the hardest knock
    int sparks = 0;   // bits thrown where metal meets metal
    float flash = 0;  // the screen's edges flash red, 0 none .. 1
};
// Below a hit of kSparkingHit there is nothing to see but the shake; from kBigHit
// (a wall at about 30 km/h) the screen's edges flash.
constexpr float kSparkingHit = 3, kBigHit = 8;
ImpactFeel FeelOfImpact(float speedChange);
// The part of a change in velocity over dt seconds that driving alone cannot give
// (the hardest braking and cornering): what is left is a hit.
float HitPart(float speedChange, float dt);

// The speed lines round the screen's edges, 0 none .. 1: at the high quality only,
// with the effects on, from 100 km/h and all the stronger with the nitro burning.
float SpeedLinesStrength(float speedKmh, bool nitroBurning, int qualityLevel, bool effectsOn);

// The marks of damage a car shows at a damage level (0 whole .. 1 wrecked): dents one
// by one, then a headlamp broken, the front bumper coming loose and hanging ever
// lower, the other headlamp and a tail lamp. A repair (level 0) clears them all.
struct DamageLook {
    static constexpr int kDents = 6;
    int dents = 0;
    std::array<bool, 2> headlampBroken{};  // left, right
    bool tailLampBroken = false;
    float bumperDroopDegrees = 0;  // 0: in place
};
DamageLook DamageLookFor(float damageLevel);

}  // namespace platform
