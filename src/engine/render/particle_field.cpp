/*
 * Keeps capped lists of particles and skid marks and ages them on game time. Emit and AddMark drop
 * the oldest entry when full, Update passes the frame's time to Advance, and Of finds or makes the
 * field for an engine.
 */
#include "engine/render/particle_field.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/time.h"

namespace engine {

void ParticleField::Emit(const Particle& p) {
    // Must come first: at capacity 0 the next line would erase from an empty vector.
    if (capacity == 0) return;
    if (particles_.size() >= capacity) particles_.erase(particles_.begin());
    particles_.push_back(p);
}

void ParticleField::AddMark(Vec3 from, Vec3 to, float width) {
    if (markCapacity == 0) return;
    if (marks_.size() >= markCapacity) marks_.pop_front();
    marks_.push_back({from, to, width, 0});
}

void ParticleField::Clear() {
    particles_.clear();
    marks_.clear();
}

void ParticleField::Advance(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        // The clamp stops strong drag from reversing the motion: drag 5 over 0.25 s gives -0.25,
        // held at 0.
        p.velocity = p.velocity * std::max(0.0f, 1 - p.drag * dt);
        p.velocity.y += p.rise * dt;
        p.position += p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.grow * dt);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Marks join at the back with age 0 and age equally, so expired ones are at the front.
    for (SkidMark& m : marks_) m.age += dt;
    while (!marks_.empty() && marks_.front().age >= markLife) marks_.pop_front();
}

void ParticleField::Update() { Advance(Time::deltaTime()); }

ParticleField& ParticleField::Of(Engine& engine) {
    // Every car asks every frame: the last field made answers without a search of the scene.
    if (ParticleField* f = Instance(); f && &f->gameObject().engine() == &engine && !f->gameObject().destroyed() &&
                                       f->gameObject().activeInHierarchy())
        return *f;
    if (auto* f = engine.FindComponent<ParticleField>()) return *f;
    return *engine.CreateObject("ParticleField")->AddComponent<ParticleField>();
}

}  // namespace engine
