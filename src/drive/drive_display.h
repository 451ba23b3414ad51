#pragma once
// The drive panel's read-outs of the player vehicle: the speed in the unit the
// player chose, the gear, and the fuel gauge.
#include "engine/component.h"

namespace engine {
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

    void LateUpdate() override;
};

}  // namespace fuelrun
