#pragma once
// What a car gives off, beside its VehicleController: smoke from tyres that slip and
// the skid marks they leave, exhaust puffs, the nitro flame from both pipes, sparks
// where it hits something hard (as many as the hit is hard, impact_feel.h), the
// flash a big hit gives the screen, and smoke from the bonnet once it is damaged. Everything honours
// the "no particle effects" and "no skid marks" switches and the low quality.
#include <array>

#include "engine/component.h"
#include "engine/math.h"
#include "platform/effects.h"
#include "platform/vehicle/knock_watch.h"

namespace platform {

class CarEffects : public engine::Cloneable<CarEffects> {
public:
    engine::Vec3 bodySize{1.8f, 1.3f, 4.3f};
    float clearance = 0.3f;  // from the ground to the bottom of the body

    // How strongly a big hit flashes the screen's edges now, 0..1, dying away.
    float hitFlash() const { return s_->flash; }

    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    engine::Vec3 ContactPoint(engine::Vec3 away) const;
    struct State {
        std::array<bool, 4> marking{};
        std::array<engine::Vec3, 4> lastMark{};
        std::array<float, 4> smokeOwed{};
        float exhaustOwed = 0, flameOwed = 0, damageOwed = 0;
        KnockWatch knocks;
        float flash = 0;
        effects::Jitter jitter;
    };
    engine::NotCopied<State> s_;
};

}  // namespace platform
