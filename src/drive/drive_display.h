#pragma once
// The drive panel's read-outs of the player vehicle: the speed in the unit the
// player chose, the gear, the fuel gauge (red and pulsing when the tank runs low,
// flashing when fuel comes in) and the nitro button (only on a car with nitro, showing
// what is left in the bottle).
#include "engine/color.h"
#include "engine/component.h"

namespace engine {
class HoldButton;
class Image;
class Text;
}  // namespace engine

namespace fuelrun {

class DriveDisplay : public engine::Component {
public:
    engine::Text* speedText = nullptr;  // whole units, no sign when reversing
    engine::Text* unitText = nullptr;   // "km/h" or "mph"
    engine::Text* gearText = nullptr;   // "R" or the gear from 1
    engine::Image* fuelGauge = nullptr; // filled by the tank's share
    engine::Text* fuelText = nullptr;   // litres left
    engine::HoldButton* nitroButton = nullptr;

    static constexpr float kLowFuelShare = 0.2f;
    static constexpr float kFlashSeconds = 0.6f;
    static constexpr engine::Color kFuelColor = engine::Color::Rgb(255, 176, 32);
    static constexpr engine::Color kLowFuelColor = engine::Color::Rgb(235, 40, 40);
    static constexpr engine::Color kFlashColor = engine::Color::Rgb(150, 255, 150);

    void LateUpdate() override;

private:
    void ShowFuel(float share, float fuelLevel);
    float lastFuel_ = -1;
    float flashLeft_ = 0;  // real seconds of the refuel flash still to show
    float pulse_ = 0;      // real seconds, for the low-fuel pulse
};

}  // namespace fuelrun
