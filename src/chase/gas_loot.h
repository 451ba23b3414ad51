#pragma once
// A fuel pickup: driving the player's car through the one on show adds fuel, scores
// it, and moves the pickup elsewhere.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"

namespace platform {
class VehicleController;
}

namespace fuelrun {

class GasLoot : public engine::Component {
public:
    static constexpr float kFuelPerPickup = 20.0f;

    int id = 0;
    std::string objectTag;
    platform::VehicleController* car = nullptr;
    engine::GameObject* parent = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// What the tank holds after one pickup: 20 more, never above the capacity.
float FuelAfterPickup(float level, float capacity);

}  // namespace fuelrun
