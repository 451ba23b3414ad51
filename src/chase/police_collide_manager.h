#pragma once
// Lets the police car drive through traffic: two seconds into a chase it asks the
// physics to ignore contacts between the police car and every traffic car registered
// by then. Cars that register later keep colliding with it.
#include <vector>

#include "engine/component.h"
#include "engine/physics/collider.h"
#include "engine/routine.h"
#include "engine/single_instance.h"

namespace fuelrun {

class PoliceCollideManager : public engine::Component, public engine::SingleInstance<PoliceCollideManager> {
public:
    static constexpr float kExclusionDelay = 2.0f;

    std::vector<engine::Collider*> trafficCarsCol;
    engine::Collider* policeCol = nullptr;
    std::vector<engine::WheelCollider*> pCarWheelCols;
    std::vector<engine::WheelCollider*> trafficCarsWheelCol;

    bool applied() const { return applied_; }
    // A traffic car that goes away takes its colliders off the lists.
    void Forget(const engine::Collider* collider);

    void Start() override;

private:
    engine::Routine ExcludeTrafficLater();
    void ExcludeTraffic();
    bool applied_ = false;
};

}  // namespace fuelrun
