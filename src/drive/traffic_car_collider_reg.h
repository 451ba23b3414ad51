#pragma once
// On every traffic car: in a chase it hands its body and wheel colliders to the
// police contact manager, which lets the police car drive through them.
#include <vector>

#include "engine/component.h"
#include "engine/physics/collider.h"

namespace fuelrun {

class TrafficCarColliderReg : public engine::Cloneable<TrafficCarColliderReg> {
public:
    engine::Collider* carCollider = nullptr;
    std::vector<engine::WheelCollider*> wheelCols;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool registered_ = false;
};

}  // namespace fuelrun
