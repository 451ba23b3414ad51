#include "drive/drive_display.h"

#include <algorithm>
#include <cmath>
#include <string>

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
    float share = car->fuelTankCapacity > 0 ? std::clamp(car->fuelLevel / car->fuelTankCapacity, 0.0f, 1.0f) : 0.0f;
    if (fuelGauge) fuelGauge->fillAmount = share;
    if (fuelText) fuelText->text = std::to_string(static_cast<int>(std::ceil(car->fuelLevel)));
}

}  // namespace fuelrun
