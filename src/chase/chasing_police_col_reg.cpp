#include "chase/chasing_police_col_reg.h"

#include "chase/police_collide_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace fuelrun {

void ChasingPoliceColReg::Start() { StartRoutine(RegisterLater()); }

engine::Routine ChasingPoliceColReg::RegisterLater() {
    co_await engine::WaitSeconds(kRegisterDelay);
    polCollider = gameObject().GetComponentInChildren<engine::BoxCollider>(true);
    auto* manager = PoliceCollideManager::Instance();
    if (!manager) {
        engine::Log::Warning("police car: there is no police contact manager to register with");
        co_return;
    }
    manager->RegisterPolice(polCollider, pwcs);
}

// A cloned car must register its own colliders, not those of its source.
void ChasingPoliceColReg::RemapReferences(const engine::CloneMap& map) {
    polCollider = map.Map(polCollider);
    for (auto*& w : pwcs) w = map.Map(w);
}

}  // namespace fuelrun
