#pragma once
// The scene's smoke, flames, sparks and skid marks: plain data moved on game time, so
// they freeze with the pause. Effects put particles in; the renderer draws them all in
// a couple of instanced calls. Full fields drop their oldest entries first.
#include <deque>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/single_instance.h"

namespace engine {

enum class ParticleLook {
    Puff,  // soft round smoke, lit by the sun and the sky
    Glow,  // its own light: flames, sparks, sparkles (stretched along its velocity)
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size = 0.5f;      // radius in metres at birth
    float grow = 0;         // metres of radius added per second
    float life = 1;         // seconds
    float drag = 0;         // share of the velocity lost per second
    float rise = 0;         // metres per second squared upwards (negative falls)
    float stretch = 0;      // seconds of velocity the glow is drawn long (sparks)
    Color color = Color::White();  // alpha is the opacity at birth; it fades to nothing
    ParticleLook look = ParticleLook::Puff;
    float age = 0;
};

// A stretch of rubber on the road between two points.
struct SkidMark {
    Vec3 from, to;
    float width = 0.25f;
    float age = 0;
};

class ParticleField : public Component, public SingleInstance<ParticleField> {
public:
    size_t capacity = 1500;
    size_t markCapacity = 900;
    float markLife = 14;  // seconds a skid mark takes to fade

    void Emit(const Particle& p);
    void AddMark(Vec3 from, Vec3 to, float width);
    void Clear();
    const std::vector<Particle>& particles() const { return particles_; }
    const std::deque<SkidMark>& marks() const { return marks_; }
    // Steps everything by dt seconds of game time (Update does it each frame).
    void Advance(float dt);

    void Update() override;

    // The scene's field, made on first use on an object of its own.
    static ParticleField& Of(class Engine& engine);

private:
    std::vector<Particle> particles_;
    std::deque<SkidMark> marks_;
};

}  // namespace engine
