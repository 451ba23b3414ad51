// Driving among traffic: the traffic system round the player's car.
#include "scenes/play/play_world.h"
#include "scenes/play/traffic_builder.h"

namespace fuelrun {

void BuildTrafficModeGroup(engine::Engine& engine, engine::GameObject* group) {
    play_world::BuildTraffic(engine, group, 24);
}

}  // namespace fuelrun
