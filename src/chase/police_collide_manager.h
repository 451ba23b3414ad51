#pragma once
// Lets the police drive through traffic: two seconds into a chase it asks the physics
// to ignore contacts between each police car and every traffic car registered by
// then. Traffic cars that register later keep colliding with them; a police car that
// joins the chase later is let through the same traffic as it registers.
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

    // Every police car registered, each with its body and wheels; policeCol and
    // pCarWheelCols hold the last one's.
    struct PoliceCar {
        engine::Collider* body = nullptr;
        std::vector<engine::WheelCollider*> wheels;
    };
    const std::vector<PoliceCar>& policeCars() const { return policeCars_; }
    void RegisterPolice(engine::Collider* body, const std::vector<engine::WheelCollider*>& wheels);

    bool applied() const { return applied_; }
    // A traffic car that goes away takes its colliders off the lists.
    void Forget(const engine::Collider* collider);

    void Start() override;

private:
    engine::Routine ExcludeTrafficLater();
    void ExcludeTraffic();
    void ExcludeTrafficFrom(const PoliceCar& police);
    std::vector<PoliceCar> policeCars_;
    bool applied_ = false;
};

}  // namespace fuelrun
