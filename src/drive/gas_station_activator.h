#pragma once
// The refuelling station: driving in shows the refuel button; pressing it turns the
// button's image green and switches on the refuel zone; driving out turns it white,
// hides the button and switches the zone off again.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/widget.h"

namespace fuelrun {

class GasStationActivator : public engine::Component {
public:
    engine::GameObject* gasStationButton = nullptr;
    engine::Image* gasStationImage = nullptr;
    engine::GameObject* gasStationCol = nullptr;
    std::string tagObject;

    void GasStationActiveButton();
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace fuelrun
