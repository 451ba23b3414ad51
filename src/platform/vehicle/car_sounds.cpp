#include "platform/vehicle/car_sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/time.h"
#include "platform/vehicle/car_sound_model.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "shell/game_sounds.h"

namespace platform {

namespace {
namespace sounds = fuelrun::sounds;
}  // namespace

void CarSounds::MakeSources() {
    const engine::AudioClip* clips[kLoops] = {&sounds::Engine, &sounds::EngineOff, &sounds::Turbo,
                                              &sounds::Nitro,  &sounds::TyreSqueal, &sounds::TyreScrub,
                                              &sounds::Scrape, &sounds::Pump,       &sounds::Siren};
    auto& mixer = gameObject().engine().audio().mixer();
    auto make = [&](const engine::AudioClip* clip, bool loop) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        if (clip) source->clip = *clip;
        source->loop = loop;
        source->volume = 0;
        source->spatial = true;
        // Full level out to where the chase camera rides, so the player's car sits
        // in front of the mix and a police car is heard coming from afar.
        source->minDistance = 12;
        source->maxDistance = 300;
        source->outputAudioMixerGroup = &mixer.sfx();
        return source;
    };
    for (int i = 0; i < kLoops; ++i) s_->loops[i] = make(clips[i], true);
    s_->shots = make(nullptr, false);
    s_->shots->volume = 1;
}

void CarSounds::Start() {
    s_->car = gameObject().GetComponent<VehicleController>();
    if (!s_->loops[0]) MakeSources();
}

void CarSounds::OnDisable() {
    // The sources switch off with the car; what was heard starts afresh.
    s_->knocks = {};
    s_->lastGear = -1;
    s_->lastFuel = -1;
    s_->scrape = 0;
}

void CarSounds::Hold(Loop loop, float volume, float pitch) {
    engine::AudioSource* source = s_->loops[loop];
    if (!source) return;
    source->volume = volume;
    source->pitch = pitch;
    // A loop nobody hears is stopped, so a city of quiet cars costs nothing to mix.
    if (volume > 0.001f && !source->isPlaying()) source->Play();
    else if (volume <= 0.001f && source->isPlaying()) source->Stop();
}

void CarSounds::Update() {
    State& s = s_.value;
    VehicleController* car = s.car;
    if (!car || !s.loops[0]) return;
    float dt = engine::Time::deltaTime();
    bool player = PlayerVehicle() == car;
    float level = player ? 1.0f : otherCarLevel;

    if (car->currentGear() != s.lastGear) {
        if (s.lastGear >= 0) s.sinceShift = 0;
        s.lastGear = car->currentGear();
    }
    s.sinceShift += dt;

    car_sound::EngineState e;
    e.running = car->engineRunning();
    e.rpm = car->engineRpm();
    e.idleRpm = car->idleRpm;
    e.maxRpm = car->maxRpm;
    e.throttle = car->throttle();
    e.sinceShift = s.sinceShift;
    e.time = engine::Time::time();
    car_sound::EngineVoice voice = car_sound::Engine(e);
    Hold(EngineLoaded, voice.loaded * level, voice.pitch);
    Hold(EngineLifted, voice.lifted * level, voice.pitch);
    car_sound::Whistle turbo = car_sound::Turbo(car->turbo, e);
    Hold(TurboLoop, turbo.gain * level, turbo.pitch);
    Hold(NitroLoop, car_sound::Nitro(car->nitroActive(), e.running) * level);

    float slip = 0;
    for (int w = 0; w < 4; ++w) {
        engine::WheelState ws = car->WheelState(w);
        if (ws.grounded) slip = std::max(slip, 1 - std::clamp(ws.skid, 0.0f, 1.0f));
    }
    car_sound::TyreVoice tyres = car_sound::Tyres(slip, car->speedKmh() / 3.6f, car->handbrakeOn());
    Hold(Squeal, tyres.squeal * level, 0.95f + 0.1f * tyres.squeal);
    Hold(Scrub, tyres.scrub * level);
    Hold(ScrapeLoop, s.scrape * level);

    // The pump runs while the tank fills; it stops a moment after the last drop.
    if (s.lastFuel >= 0 && car->fuelLevel > s.lastFuel + 1e-4f) s.pumpHold = 0.3f;
    s.lastFuel = car->fuelLevel;
    s.pumpHold = std::max(0.0f, s.pumpHold - dt);
    Hold(PumpLoop, s.pumpHold > 0 ? 0.5f * level : 0.0f);

    if (s.lastDamage > 0.01f && car->damage <= 0) s.shots->PlayOneShot(sounds::Repair, 0.8f * level);
    s.lastDamage = car->damage;

    float toPlayer = PlayerVehicle() ? Distance(PlayerVehicle()->transform().position(), transform().position()) : 0;
    Hold(SirenLoop, siren && car_sound::SirenHeard(sirenOn, e.running, toPlayer) ? 0.9f : 0.0f);
}

bool CarSounds::FlankTouching() const {
    engine::PhysicsWorld* world = engine::PhysicsWorld::Of(gameObject().engine());
    if (!world) return false;
    engine::Transform& t = transform();
    engine::Vec3 right = t.right();
    constexpr float kReach = 0.12f;  // metres beyond the body that still count as touching
    for (float side : {-1.0f, 1.0f})
        for (float along : {-0.4f, 0.0f, 0.4f}) {
            engine::Vec3 from = t.TransformPoint({side * (bodySize.x * 0.5f + 0.02f), clearance + bodySize.y * 0.4f,
                                                  along * bodySize.z});
            engine::RaycastHit hit;
            if (!world->Raycast(from, right * side, kReach, &hit)) continue;
            if (hit.collider && &hit.collider->gameObject() != &gameObject() &&
                hit.collider->gameObject().parent() != &gameObject())
                return true;
        }
    return false;
}

void CarSounds::FixedUpdate() {
    State& s = s_.value;
    VehicleController* car = s.car;
    if (!car || !car->rigidbody() || !s.shots) return;
    float dt = engine::Time::fixedDeltaTime();
    engine::Vec3 v = car->rigidbody()->velocity();
    engine::Vec3 change = s.knocks.Step(v, transform().position(), dt);
    float impulse = change.Length() * car->rigidbody()->mass;
    s.knockCooldown = std::max(0.0f, s.knockCooldown - dt);
    car_sound::Impact hit = car_sound::Hit(impulse);
    if (hit.heard && s.knockCooldown <= 0) {
        bool player = PlayerVehicle() == car;
        s.shots->PlayOneShot(hit.crunch ? sounds::ImpactCrunch : sounds::ImpactTap, hit.gain * (player ? 1 : otherCarLevel));
        s.knockCooldown = 0.12f;  // one crash is one sound, not one per step of it
    }
    // Rubbing along something: a wall or a car right against either flank.
    float target = car_sound::ScrapeGain(v.Length() > 1 && FlankTouching(), v.Length());
    // Rises at once, fades over a few tenths: contacts come and go between steps.
    s.scrape = std::max(target, s.scrape - dt * 3);
}

}  // namespace platform
