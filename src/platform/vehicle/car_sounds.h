#pragma once
// The sounds a car makes, beside its VehicleController: the engine (its loaded and
// lifted loops), the turbo's whistle, the nitro, the tyres, hits and scrapes, the
// fuel pump and the repair, and a police car's siren. It makes its own audio
// sources when the car starts, all routed to the effects group and placed on the
// car in the world; car_sound_model decides every level and pitch.
#include <array>

#include "engine/component.h"
#include "engine/math.h"
#include "platform/vehicle/knock_watch.h"

namespace engine {
class AudioSource;
}

namespace platform {

class VehicleController;

class CarSounds : public engine::Cloneable<CarSounds> {
public:
    bool siren = false;       // a police car: the siren sounds while it chases
    bool sirenOn = true;      // its driver says whether it is out on a chase
    float otherCarLevel = 0.6f;  // cars other than the player's are heard quieter
    engine::Vec3 bodySize{1.8f, 1.3f, 4.3f};  // for feeling along its flanks
    float clearance = 0.3f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    enum Loop { EngineLoaded, EngineLifted, TurboLoop, NitroLoop, Squeal, Scrub, ScrapeLoop, PumpLoop, SirenLoop, kLoops };
    void MakeSources();
    void Hold(Loop loop, float volume, float pitch = 1);
    bool FlankTouching() const;

    struct State {
        VehicleController* car = nullptr;
        std::array<engine::AudioSource*, kLoops> loops{};
        engine::AudioSource* shots = nullptr;  // hits and the repair
        int lastGear = -1;
        float sinceShift = 10;
        float lastFuel = -1, pumpHold = 0;
        float lastDamage = 0;
        KnockWatch knocks;
        float scrape = 0;       // the scrape's level, held a moment between steps
        float knockCooldown = 0;
    };
    engine::NotCopied<State> s_;
};

}  // namespace platform
