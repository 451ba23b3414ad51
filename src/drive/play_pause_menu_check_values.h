#pragma once
// On the pause menu: sets the settings view from the profile and shows the balance
// each time the menu is shown.
#include "engine/component.h"

namespace engine {
class Text;
}

namespace fuelrun {

class PlayPauseMenuCheckValues : public engine::Component {
public:
    engine::Text* moneyText = nullptr;
    void OnEnable() override;
};

}  // namespace fuelrun
