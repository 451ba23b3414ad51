#pragma once
// Minimap arrows for cars: each physics step the icon floats over its car at offsetY,
// turned like the car about the vertical axis only. The player's arrow follows the
// player vehicle; the police arrow follows the police car and stays inside the square.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

namespace fuelrun {

class MapCarIcon : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    float offsetY = 50;
    engine::Vec3 tempPosition;
    engine::Quat tempRotation;

protected:
    // Places the icon over `target` with the heading of `heading`.
    void Follow(engine::Quat heading);
};

class MapPlayerIcon : public MapCarIcon {
public:
    void Start() override;
    void FixedUpdate() override;
};

class MapPoliceIcon : public MapCarIcon {
public:
    engine::GameObject* MinimapCam = nullptr;
    float MinimapSize = 100;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace fuelrun
