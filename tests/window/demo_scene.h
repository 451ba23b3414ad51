#pragma once
// A small scene with one of everything the window draws: ground, road, cars of
// different proportions (one chrome), a glowing pickup, police lights, sun, main and
// minimap cameras, and every kind of widget including the driving controls.
namespace engine {
class Engine;
}

namespace windowtest {

void BuildDemoScene(engine::Engine& engine);

}  // namespace windowtest
