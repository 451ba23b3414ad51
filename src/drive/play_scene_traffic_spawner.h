#pragma once
// The traffic anchor: rides the traffic system's spawner on the player car's centre of
// mass, so the traffic always gathers round the player.
#include "engine/component.h"
#include "engine/game_object.h"

namespace fuelrun {

class PlaySceneTrafficSpawner : public engine::Component {
public:
    engine::GameObject* trafficSpawner = nullptr;

    void Start() override;
};

}  // namespace fuelrun
