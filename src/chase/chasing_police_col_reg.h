#pragma once
// On the police car: a second into the chase it hands its body and wheel colliders
// to the police contact manager.
#include <vector>

#include "engine/component.h"
#include "engine/physics/collider.h"
#include "engine/routine.h"

namespace fuelrun {

class ChasingPoliceColReg : public engine::Cloneable<ChasingPoliceColReg> {
public:
    static constexpr float kRegisterDelay = 1.0f;

    engine::BoxCollider* polCollider = nullptr;
    std::vector<engine::WheelCollider*> pwcs;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine RegisterLater();
};

}  // namespace fuelrun
