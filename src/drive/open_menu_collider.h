#pragma once
// A menu zone: shows its object while the car is inside.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"

namespace fuelrun {

class OpenMenuCollider : public engine::Component {
public:
    std::string hitObjectTag;
    engine::GameObject* openObject = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace fuelrun
