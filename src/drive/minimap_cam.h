#pragma once
// The minimap camera: each physics step it stands over its target at a fixed height.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

namespace fuelrun {

class MinimapCam : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    float smoothSpeed = 10;
    engine::Vec3 offset;  // x, z: horizontal offset from the target; y: the camera's height
    engine::Vec3 desiredPosition;
    engine::Vec3 smoothedPosition;

    void FixedUpdate() override;
};

}  // namespace fuelrun
