// Driving among traffic: the traffic system round the player's car.
#include "scenes/play/out_of_fuel_builder.h"
#include "scenes/play/play_world.h"
#include "scenes/play/traffic_builder.h"

namespace fuelrun {

void BuildTrafficModeGroup(engine::Engine& engine, engine::GameObject* group) {
    play_world::BuildTraffic(engine, group, 24);
    // No station among the traffic: the reset is the way out.
    play_world::BuildOutOfFuelNotice(engine, group, nullptr);
}

}  // namespace fuelrun
