#pragma once
// Mounts the rear-view camera on the car's "BackCamPos" point each time it is
// switched on, so the mirror looks back from wherever the car is.
#include "engine/component.h"
#include "engine/game_object.h"

namespace fuelrun {

constexpr const char* kBackCamPosTag = "BackCamPos";

class BackMirrorCamSet : public engine::Component {
public:
    engine::GameObject* backCam = nullptr;
    engine::GameObject* backCamPos = nullptr;

    void OnEnable() override;
};

}  // namespace fuelrun
