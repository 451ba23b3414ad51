#pragma once
// In free driving and among traffic an empty tank says so, and what to do: coast to
// the fuel station shown on the map, or reset the car (it comes back with a full
// tank). Where the drive has no station, only the reset is offered.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/widget.h"

namespace fuelrun {

class OutOfFuelNotice : public engine::Component {
public:
    engine::GameObject* notice = nullptr;   // shown while the tank is empty
    engine::Text* hint = nullptr;
    engine::GameObject* station = nullptr;  // none: the drive has no station

    static std::string HintFor(bool station);

    void Update() override;
};

}  // namespace fuelrun
