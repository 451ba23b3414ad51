#include "drive/drive_display.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/time.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widget.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_settings.h"

namespace fuelrun {

void DriveDisplay::LateUpdate() {
    platform::VehicleController* car = platform::PlayerVehicle();
    if (!car) return;
    // Whole units without a sign: reversing shows the speed too.
    if (speedText) speedText->text = std::to_string(std::lround(std::fabs(car->SpeedInUnits())));
    if (unitText) unitText->text = platform::SpeedUnitLabel();
    if (gearText) gearText->text = car->reversing() ? "R" : std::to_string(car->currentGear() + 1);
    // NaN, infinite or huge levels show as an empty or full gauge, never overflow.
    const float capacity = engine::SaneAmount(car->fuelTankCapacity, 1e9f);
    const float level = engine::SaneAmount(car->fuelLevel, capacity);
    float share = capacity > 0 ? std::clamp(level / capacity, 0.0f, 1.0f) : 0.0f;
    ShowFuel(share, level);
    if (nitroButton) {
        if (nitroButton->gameObject().activeSelf() != car->nitro) nitroButton->gameObject().SetActive(car->nitro);
        nitroButton->gauge = std::clamp(car->nitroAmount, 0.0f, 1.0f);
    }
}

void DriveDisplay::ShowFuel(float share, float fuelLevel) {
    float dt = engine::Time::unscaledDeltaTime();
    // Fuel that comes in (a pickup, a station) flashes the gauge; the first reading
    // of the drive is no delivery.
    if (lastFuel_ >= 0 && fuelLevel > lastFuel_ + 0.5f) flashLeft_ = kFlashSeconds;
    lastFuel_ = fuelLevel;
    flashLeft_ = std::max(0.0f, flashLeft_ - dt);
    pulse_ = std::fmod(pulse_ + dt, 1.0f);

    bool low = share < kLowFuelShare;
    engine::Color colour = low ? kLowFuelColor : kFuelColor;
    if (low) colour.a = 0.55f + 0.45f * std::cos(pulse_ * 2 * 3.14159265f);  // one beat a second
    if (flashLeft_ > 0) colour = engine::Lerp(colour, kFlashColor, flashLeft_ / kFlashSeconds);
    if (fuelGauge) {
        fuelGauge->fillAmount = share;
        fuelGauge->color = colour;
    }
    if (fuelText) {
        fuelText->text = std::to_string(engine::SaturatingInt(std::ceil(fuelLevel)));
        fuelText->color = low ? kLowFuelColor : engine::Color::White();
    }
}

}  // namespace fuelrun
