#pragma once
// Any other minimap icon: floats over the object it is attached to and stays inside
// the minimap's square, on its border when the object is far away.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

namespace fuelrun {

class MMIcon : public engine::Component {
public:
    engine::GameObject* MinimapCam = nullptr;
    float MinimapSize = 100;
    engine::Vec3 TempV3;

    void Update() override;
    void LateUpdate() override;
};

}  // namespace fuelrun
