#pragma once
// The garage's selection (the car on the showcase and its body) and the paint shop.
#include <cstdint>

#include "engine/component.h"
#include "engine/render/mesh_renderer.h"
#include "engine/single_instance.h"

namespace fuelrun {

class CarColorManager : public engine::Component, public engine::SingleInstance<CarColorManager> {
public:
    engine::MeshRenderer* selectedRenderer = nullptr;
    std::int32_t selectedCarNumber = 0;
};

}  // namespace fuelrun
