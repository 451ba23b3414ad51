#pragma once
// A repair area: the repair button shows while the car is inside; each press asks
// the player vehicle to mend its body.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"

namespace fuelrun {

class CarRepairArea : public engine::Component {
public:
    engine::GameObject* repairButton = nullptr;
    std::string objectTag;

    void RepairCar();
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace fuelrun
