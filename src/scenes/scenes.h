#pragma once
// The game's scenes, built in code, the same for headless and windowed runs.
#include "engine/engine.h"

namespace fuelrun {

constexpr const char* kStartupScene = "Startup";

// Registers the start-up, garage and play scenes with the engine.
void RegisterGameScenes(engine::Engine& engine);

void BuildStartupScene(engine::Engine& engine);
void BuildGarageScene(engine::Engine& engine);
void BuildPlayScene(engine::Engine& engine);

}  // namespace fuelrun
