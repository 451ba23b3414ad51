#include "drive/rev_counter.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/time.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_settings.h"

namespace fuelrun {
namespace {
constexpr engine::Color kDark = engine::Color::Rgb(40, 42, 48, 0.9f);
}

RevReading RevCounter::Read(float rpm, float idleRpm, float maxRpm) {
    RevReading r;
    if (!(maxRpm > idleRpm) || !std::isfinite(rpm)) return r;  // no range, or a broken reading: all dark
    r.share = std::clamp((rpm - idleRpm) / (maxRpm - idleRpm), 0.0f, 1.0f);
    r.shiftUp = r.share >= kShiftShare;
    r.limiter = r.share >= kLimiterShare;
    return r;
}

engine::Color RevCounter::LampColour(int lamp) {
    if (lamp >= kLamps - 2) return engine::Color::Rgb(240, 60, 50);
    if (lamp >= kLamps - 4) return engine::Color::Rgb(255, 200, 40);
    return engine::Color::Rgb(90, 220, 110);
}

void RevCounter::LateUpdate() {
    const bool manual = !platform::VehicleSettings::Get().automaticGear;
    platform::VehicleController* car = platform::PlayerVehicle();
    if (shown && shown->activeSelf() != (manual && car)) shown->SetActive(manual && car);
    if (!manual || !car) return;
    const RevReading r = Read(car->engineRpm(), car->idleRpm, car->maxRpm);
    for (int k = 0; k < kLamps; ++k)
        if (lamps[k]) lamps[k]->color = r.share * kLamps > static_cast<float>(k) + 0.5f ? LampColour(k) : kDark;
    if (!shiftLight) return;
    // The limiter flashes the light four times a second (real time: the drive's pace).
    flash_ = std::fmod(flash_ + engine::Time::unscaledDeltaTime(), 0.25f);
    const bool lit = r.limiter ? flash_ < 0.125f : r.shiftUp;
    shiftLight->color = lit ? engine::Color::Rgb(60, 160, 255) : kDark;
}

}  // namespace fuelrun
