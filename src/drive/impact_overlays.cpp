#include "drive/impact_overlays.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/widget.h"
#include "platform/effects.h"
#include "platform/vehicle/car_effects.h"
#include "platform/vehicle/impact_feel.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {
namespace {
void Show(engine::Image* image, float alpha) {
    if (!image) return;
    image->color.a = alpha;
    bool shown = alpha > 0.005f;
    if (image->enabled() != shown) image->SetEnabled(shown);
}
}  // namespace

void HitFlashOverlay::LateUpdate() {
    platform::VehicleController* car = platform::PlayerVehicle();
    auto* effects = car ? car->gameObject().GetComponent<platform::CarEffects>() : nullptr;
    bool on = effects && platform::effects::ParticlesOn(gameObject().engine());
    Show(vignette, on ? effects->hitFlash() * strongest : 0);
}

void SpeedLinesOverlay::LateUpdate() {
    platform::VehicleController* car = platform::PlayerVehicle();
    engine::Engine& e = gameObject().engine();
    float strength = car ? platform::SpeedLinesStrength(car->speedKmh(), car->nitroActive(), e.qualityLevel(),
                                                        platform::effects::ParticlesOn(e))
                         : 0;
    // Game time moves them, so a paused game holds them and pictures can be repeated.
    phase_ = std::fmod(phase_ + engine::Time::deltaTime() * runsPerSecond * (0.6f + strength), 1.0f);
    if (lines) lines->angleDegrees = phase_ * 360;
    Show(lines, strength * strongest);
}

}  // namespace fuelrun
