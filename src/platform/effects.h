#pragma once
// The vehicle package's visual effects: whether they may show (the player's "no
// particle effects" and "no skid marks" switches, and the low quality that has
// neither), and the bursts that several effects share. They put particles in the
// scene's engine::ParticleField; the renderer draws them.
#include <cstdint>

#include "engine/color.h"
#include "engine/engine.h"
#include "engine/math.h"

namespace platform::effects {

bool ParticlesOn(const engine::Engine& engine);
bool SkidMarksOn(const engine::Engine& engine);

// The effects' own random numbers: they must not move the game's seeded generator,
// which places the pickups.
struct Jitter {
    uint32_t state = 0x9e3779b9u;
    float Next01();
    float Range(float a, float b) { return a + (b - a) * Next01(); }
    engine::Vec3 InBall();  // within the unit ball
};

// A burst of glowing bits round `at` (a pickup taken).
void Sparkle(engine::Engine& engine, engine::Vec3 at, engine::Color color, Jitter& jitter);
// Sparks flying off a knock at `at`, away from `away`.
void Sparks(engine::Engine& engine, engine::Vec3 at, engine::Vec3 away, int count, Jitter& jitter);

}  // namespace platform::effects
