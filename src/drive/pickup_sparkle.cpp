#include "drive/pickup_sparkle.h"

#include "engine/game_object.h"
#include "engine/time.h"

namespace fuelrun {

void PickupSparkle::OnDisable() {
    // Not while the scene is being taken down or the game stands still.
    if (engine::Time::timeScale() <= 0 || gameObject().destroyed()) return;
    platform::effects::Sparkle(gameObject().engine(), transform().position(), engine::Color::Rgb(90, 255, 120), jitter_);
}

}  // namespace fuelrun
