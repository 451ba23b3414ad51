#pragma once
// The pursuit zone: a trigger riding on the player's car. While something is inside
// it (the police, in a chase) the car burns fuel at the chasing rate and the warning
// shows. It keeps count of who is inside: with several police cars about, one
// leaving while another is still there keeps the chasing rate.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"

namespace fuelrun {

class ChasingFuelManage : public engine::Component {
public:
    float normalRate = 0.5f;
    float chasingRate = 2.5f;
    engine::GameObject* chasingDamageUi = nullptr;

    int bodiesInside() const { return int(inside_.size()); }

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetRate(float rate);
    void Occupied(bool occupied);
    std::vector<const engine::Collider*> inside_;
};

}  // namespace fuelrun
