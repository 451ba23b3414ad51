#pragma once
// The window library's key codes as the engine's keys (the keys the game listens to).
#include <optional>

#include "backends/sdl/control_bindings.h"
#include "engine/input.h"

namespace backends {

std::optional<engine::Key> EngineKeyFor(KeyCode key);

}  // namespace backends
