#pragma once
// On each showcase car: when the car is shown it announces its number and body to
// the garage selection, then refreshes the purchase view and the stats display.
#include <cstdint>

#include "engine/component.h"
#include "engine/render/mesh_renderer.h"
#include "engine/routine.h"

namespace fuelrun {

class MenuCarEnabled : public engine::Component {
public:
    engine::MeshRenderer* body = nullptr;
    std::int32_t carNumber = 0;

    void OnEnable() override;

private:
    engine::Routine Announce();
};

}  // namespace fuelrun
