#include "drive/drive_display.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drive/player_car.h"
#include "engine/ui/widget.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle_settings.h"

namespace fuelrun {

int DisplayedSpeed(float kmh, bool mph) {
    float units = mph ? kmh * 0.621371f : kmh;
    return static_cast<int>(std::lround(std::fabs(units)));
}

void DriveDisplay::LateUpdate() {
    platform::VehicleController* car = PlayerCar();
    if (!car) return;
    bool mph = platform::VehicleSettings::Get().units == platform::SpeedUnit::Mph;
    if (speedText) speedText->text = std::to_string(DisplayedSpeed(car->speedKmh(), mph));
    if (unitText) unitText->text = mph ? "mph" : "km/h";
    if (gearText) {
        gearText->text = car->reversing()                     ? "R"
                         : std::fabs(car->speedKmh()) < 0.5f && car->throttle() <= 0 ? "N"
                                                                                  : std::to_string(car->currentGear() + 1);
    }
    float share = car->fuelTankCapacity > 0 ? std::clamp(car->fuelLevel / car->fuelTankCapacity, 0.0f, 1.0f) : 0.0f;
    if (fuelGauge) fuelGauge->fillAmount = share;
    if (fuelText) fuelText->text = std::to_string(static_cast<int>(std::ceil(car->fuelLevel)));
}

}  // namespace fuelrun
