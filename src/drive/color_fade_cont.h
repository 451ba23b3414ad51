#pragma once
// A material that fades through random colours, one second per colour.
#include <memory>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/render/material.h"

namespace fuelrun {

class ColorFadeCont : public engine::Component {
public:
    std::shared_ptr<engine::Material> rnd;  // shared with the renderers that show it
    float timeLeft = 0;
    engine::Color targetColor = engine::Color::White();

    void Update() override;
};

}  // namespace fuelrun
