// The play scene "PlayScene".
#include "engine/engine.h"
#include "scenes/scenes.h"

namespace fuelrun {

void BuildPlayScene(engine::Engine& engine) { engine.CreateObject("Play"); }

}  // namespace fuelrun
