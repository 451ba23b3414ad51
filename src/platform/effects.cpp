#include "platform/effects.h"

#include "engine/render/particle_field.h"
#include "platform/vehicle_settings.h"

namespace platform::effects {

bool ParticlesOn(const engine::Engine& engine) {
    return engine.qualityLevel() > 0 && !VehicleSettings::Get().noParticleEffects;
}

bool SkidMarksOn(const engine::Engine& engine) {
    return engine.qualityLevel() > 0 && !VehicleSettings::Get().noSkidMarks;
}

// A 32-bit xorshift step; the top 24 bits over 2^24 fit a float exactly, so the result is at least
// 0 and below 1. The state must not be 0, which the shifts keep at 0: InBall would then draw (-1,
// -1, -1) for ever.
float Jitter::Next01() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
}

// Draws points in the enclosing cube until one lies in the ball, about two tries on average, which
// keeps the spread even.
engine::Vec3 Jitter::InBall() {
    for (;;) {
        engine::Vec3 v{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (v.LengthSquared() <= 1) return v;
    }
}

void Sparkle(engine::Engine& engine, engine::Vec3 at, engine::Color color, Jitter& jitter) {
    if (!ParticlesOn(engine)) return;
    auto& field = engine::ParticleField::Of(engine);
    for (int i = 0; i < 48; ++i) {
        engine::Particle p;
        // One vector sets both place and speed, so bits fly outward and those nearer the middle
        // fly slower.
        engine::Vec3 dir = jitter.InBall();
        p.position = at + dir * 0.4f;
        p.velocity = dir * jitter.Range(4, 9) + engine::Vec3{0, 3, 0};
        p.size = jitter.Range(0.06f, 0.14f);
        p.life = jitter.Range(0.6f, 1.1f);
        p.drag = 2.5f;
        p.rise = -3;
        p.stretch = 0.05f;
        bool white = i % 3 == 0;
        p.color = white ? engine::Color{1, 1, 0.85f, 1} : color;
        p.look = engine::ParticleLook::Glow;
        field.Emit(p);
    }
    // A soft flash where the can was.
    engine::Particle flash;
    flash.position = at;
    flash.size = 1.2f;
    flash.grow = 5;
    flash.life = 0.35f;
    flash.color = {color.r, color.g, color.b, 0.7f};
    flash.look = engine::ParticleLook::Glow;
    field.Emit(flash);
}

void Sparks(engine::Engine& engine, engine::Vec3 at, engine::Vec3 away, int count, Jitter& jitter) {
    if (!ParticlesOn(engine)) return;
    auto& field = engine::ParticleField::Of(engine);
    for (int i = 0; i < count; ++i) {
        engine::Particle p;
        p.position = at + jitter.InBall() * 0.3f;
        p.velocity = (away + jitter.InBall() * 0.8f + engine::Vec3{0, 0.6f, 0}).Normalized() * jitter.Range(5, 12);
        p.size = jitter.Range(0.04f, 0.08f);
        p.life = jitter.Range(0.3f, 0.7f);
        p.drag = 1;
        p.rise = -9.8f;
        p.stretch = 0.05f;
        // White-hot bits among the orange ones: they must read against a grey wall.
        p.color = jitter.Next01() < 0.5f ? engine::Color{1, 0.95f, 0.7f, 1} : engine::Color{1, 0.6f, 0.18f, 1};
        p.look = engine::ParticleLook::Glow;
        field.Emit(p);
    }
}

}  // namespace platform::effects
