#pragma once
// The pursuit zone: a trigger riding on the player's car. While something is inside
// it (the police, in a chase) the car burns fuel at the chasing rate and the warning
// shows; the first body to leave brings back the normal rate.
#include "engine/component.h"
#include "engine/game_object.h"

namespace fuelrun {

class ChasingFuelManage : public engine::Component {
public:
    float normalRate = 0.5f;
    float chasingRate = 2.5f;
    engine::GameObject* chasingDamageUi = nullptr;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetRate(float rate);
};

}  // namespace fuelrun
