#pragma once
// The pieces of the play scene "PlayScene" built by the world and chase code: the
// contents of the three drive-mode groups (each group is created inactive and is
// switched on by the set-up for its mode only), the minimap on the canvas, and the
// scene-wide extras (refuel station, repair area, menu zones, viewpoint camera,
// traffic spawner anchor). The play scene calls them after it has made the groups,
// the canvas and the car templates, before any manager wakes.
#include "engine/engine.h"

namespace fuelrun {

void BuildFreeModeGroup(engine::Engine& engine, engine::GameObject* group);
void BuildTrafficModeGroup(engine::Engine& engine, engine::GameObject* group);
void BuildChasingModeGroup(engine::Engine& engine, engine::GameObject* group);
void BuildMinimap(engine::Engine& engine, engine::GameObject* canvas);
void BuildWorldExtras(engine::Engine& engine, engine::GameObject* sceneRoot);

}  // namespace fuelrun
