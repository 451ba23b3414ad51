#pragma once
// The in-drive suspension panel: four sliders for the travel and camber of the front
// and rear axles of the player vehicle. Tuning is free, applies to both wheels of an
// axle at once, and lasts only as long as the driven car; it is never saved. The
// drive goes on while the panel is open.
#include "engine/component.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace fuelrun {

class CityUpgradeMenu : public engine::Component {
public:
    engine::GameObject* suspensionMenu = nullptr;
    engine::Slider* slider_frontCamber = nullptr;
    engine::Slider* slider_frontSuspension = nullptr;
    engine::Slider* slider_rearCamber = nullptr;
    engine::Slider* slider_rearSuspension = nullptr;

    void OpenSuspensionMenu();
    void CloseSuspensionMenu();
    void SetFrontSuspensionDistancesBySlider(engine::Slider& slider);
    void SetRearSuspensionDistancesBySlider(engine::Slider& slider);
    void SetFrontCambersBySlider(engine::Slider& slider);
    void SetRearCambersBySlider(engine::Slider& slider);
};

}  // namespace fuelrun
