#include "drive/drive_display.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math.h"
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
    if (fuelGauge) fuelGauge->fillAmount = share;
    if (fuelText) fuelText->text = std::to_string(engine::SaturatingInt(std::ceil(level)));
}

}  // namespace fuelrun
