// The garage scene "MainMenuScene".
#include "engine/engine.h"
#include "scenes/scenes.h"

namespace fuelrun {

void BuildGarageScene(engine::Engine& engine) { engine.CreateObject("Garage"); }

}  // namespace fuelrun
