#include "platform/vehicle/car_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/particle_field.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/time.h"
#include "platform/vehicle/camera_clearance.h"
#include "platform/vehicle/impact_feel.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {
constexpr float kSlipForSmoke = 0.35f;  // 1 - the wheel's grip
constexpr float kSlipForMarks = 0.3f;   // rubber shows before it smokes
constexpr float kMarkStep = 0.35f;      // metres of rubber per mark segment
constexpr float kFlashFade = 2;         // per second: a big hit's flash is gone in half a second

// Emits as many as `rate` per second asks for, carrying the fraction over.
template <typename Emit>
void AtRate(float& owed, float rate, float dt, Emit emit) {
    // At 22.5 per second and a 0.02 s frame, 0.45 is added each time: the third frame reaches
    // 1.35, emits one and carries 0.35. A long frame emits several at once.
    owed += rate * dt;
    while (owed >= 1) {
        owed -= 1;
        emit();
    }
}
}  // namespace

void CarEffects::OnDisable() {
    s_->marking = {};
    s_->knocks = {};
}

void CarEffects::FixedUpdate() {
    // A hit: a change in velocity too sudden for driving. Sparks fly where the body
    // meets what it hit, the harder the more.
    auto* car = gameObject().GetComponent<VehicleController>();
    if (!car || !car->rigidbody()) return;
    float dt = engine::Time::fixedDeltaTime();
    engine::Vec3 v = car->rigidbody()->velocity(), p = transform().position();
    State& s = s_.value;
    engine::Vec3 change = s.knocks.Step(v, p, dt);
    ImpactFeel feel = FeelOfImpact(HitPart(change.Length(), dt));
    s.flash = std::max(s.flash, feel.flash);
    if (feel.sparks > 0) {
        engine::Vec3 away = change.Normalized();
        effects::Sparks(gameObject().engine(), ContactPoint(away), away, feel.sparks, s.jitter);
    }
}

engine::Vec3 CarEffects::ContactPoint(engine::Vec3 away) const {
    // What was hit lies against the push: a ray from the body's middle that way finds
    // its face; with nothing found, the body's edge on that side.
    const engine::Transform& t = transform();
    engine::Vec3 middle = t.TransformPoint({0, clearance + bodySize.y * 0.5f, 0});
    engine::Vec3 toward = away * -1.0f;
    float reach = bodySize.z * 0.5f + 1.0f;
    engine::RaycastHit hit;
    auto* body = gameObject().GetComponent<VehicleController>()->rigidbody();
    if (engine::Physics::Raycast(middle, toward, reach, &hit) && hit.collider && hit.collider->attachedRigidbody() != body)
        return hit.point + away * 0.05f;
    engine::Vec3 local = t.rotation().Conjugate().Rotate(toward);
    float sx = std::fabs(local.x) > 1e-4f ? bodySize.x * 0.5f / std::fabs(local.x) : 1e9f;
    float sz = std::fabs(local.z) > 1e-4f ? bodySize.z * 0.5f / std::fabs(local.z) : 1e9f;
    return middle + toward * std::min({sx, sz, reach});
}

void CarEffects::Update() {
    float dt = engine::Time::deltaTime();
    auto* car = gameObject().GetComponent<VehicleController>();
    if (dt <= 0 || !car || !car->rigidbody()) return;
    engine::Engine& e = gameObject().engine();
    State& s = s_.value;
    s.flash = std::max(0.0f, s.flash - kFlashFade * dt);
    bool puffs = effects::ParticlesOn(e), marks = effects::SkidMarksOn(e);
    if (!puffs && !marks) {
        s.marking = {};
        return;
    }
    auto& field = engine::ParticleField::Of(e);
    engine::Vec3 v = car->rigidbody()->velocity();
    float speed = v.Length();
    const engine::Transform& t = transform();

    for (int i = 0; i < 4; ++i) {
        engine::WheelState w = car->WheelState(i);
        float slip = 1 - std::clamp(w.skid, 0.0f, 1.0f);
        engine::Vec3 ground = w.contactPoint + engine::Vec3{0, 0.01f, 0};
        bool sliding = w.grounded && slip > kSlipForMarks && speed > 1.5f;
        if (marks && sliding) {
            if (!s.marking[i]) {
                s.lastMark[i] = ground;
                s.marking[i] = true;
            } else if (Distance(ground, s.lastMark[i]) > kMarkStep) {
                field.AddMark(s.lastMark[i], ground, 0.26f);
                s.lastMark[i] = ground;
            }
        } else {
            s.marking[i] = false;
        }
        if (puffs && w.grounded && slip > kSlipForSmoke && speed > 2) {
            AtRate(s.smokeOwed[i], 45 * slip, dt, [&] {
                engine::Particle p;
                p.position = ground + engine::Vec3{0, 0.25f, 0} + s.jitter.InBall() * 0.2f;
                p.velocity = v * 0.15f + s.jitter.InBall() * 0.8f + engine::Vec3{0, 0.6f, 0};
                p.size = 0.35f;
                p.grow = 1.3f;
                p.life = s.jitter.Range(1.2f, 1.9f);
                p.drag = 1.5f;
                p.rise = 0.5f;
                p.color = {0.9f, 0.9f, 0.92f, 0.5f};
                field.Emit(p);
            });
        }
    }
    if (!puffs) return;

    // Exhaust at the tail, a touch thicker under throttle; the nitro's flame roars
    // from both pipes.
    engine::Vec3 back = t.forward() * -1.0f;
    engine::Vec3 pipe = t.TransformPoint({0.45f, clearance + 0.15f, -bodySize.z * 0.5f - 0.1f});
    engine::Vec3 otherPipe = t.TransformPoint({-0.45f, clearance + 0.15f, -bodySize.z * 0.5f - 0.1f});
    if (car->engineRunning()) {
        AtRate(s.exhaustOwed, 6 + 22 * std::max(car->throttle(), 0.0f), dt, [&] {
            engine::Particle p;
            p.position = pipe;
            p.velocity = v * 0.7f + back * 1.2f + s.jitter.InBall() * 0.3f;
            p.size = 0.07f;
            p.grow = 0.55f;
            p.life = s.jitter.Range(0.6f, 1.0f);
            p.drag = 2;
            p.rise = 0.4f;
            p.color = {0.5f, 0.5f, 0.52f, 0.18f};
            field.Emit(p);
        });
    }
    if (car->nitroActive()) {
        bool left = false;
        AtRate(s.flameOwed, 260, dt, [&] {
            left = !left;
            engine::Particle p;
            p.position = (left ? otherPipe : pipe) + back * 0.1f;
            p.velocity = v * 0.95f + back * s.jitter.Range(6, 11) + s.jitter.InBall() * 0.5f;
            p.size = s.jitter.Range(0.3f, 0.52f);
            p.grow = -1.1f;
            p.life = s.jitter.Range(0.16f, 0.3f);
            p.stretch = 0.08f;
            bool core = s.jitter.Next01() < 0.4f;
            p.color = core ? engine::Color{0.55f, 0.75f, 1, 1} : engine::Color{1, 0.55f, 0.12f, 1};
            p.look = engine::ParticleLook::Glow;
            field.Emit(p);
        });
    }
    // A damaged car smokes from under its bonnet, thicker and darker the worse it is.
    float damage = std::clamp(car->damage, 0.0f, 1.0f);
    if (damage > 0.25f) {
        engine::Vec3 bonnet = t.TransformPoint({0, clearance + bodySize.y * 0.75f, bodySize.z * 0.32f});
        AtRate(s.damageOwed, 8 + 30 * damage, dt, [&] {
            engine::Particle p;
            p.position = bonnet + s.jitter.InBall() * 0.3f;
            p.velocity = v * 0.6f + engine::Vec3{0, 1.2f, 0} + s.jitter.InBall() * 0.4f;
            p.size = 0.25f;
            p.grow = 1.1f;
            p.life = s.jitter.Range(1.4f, 2.2f);
            p.drag = 1.2f;
            p.rise = 1.2f;
            float grey = 0.55f - 0.35f * damage;
            p.color = {grey, grey, grey * 1.02f, 0.4f + 0.25f * damage};
            field.Emit(p);
        });
    }
}

}  // namespace platform
