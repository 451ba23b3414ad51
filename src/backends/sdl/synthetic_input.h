#pragma once
// Input made up by the program and queued as if the player gave it: for windowed
// tests and demo recordings. Only meaningful while a window is open (RunWindow).
#include "backends/sdl/control_bindings.h"

namespace backends {

void InjectKey(KeyCode key, bool down);
// A left mouse button press or release at a window point.
void InjectMouseButton(float x, float y, bool down);
// A finger at a point given as shares of the window's width and height (0..1).
enum class FingerPhase { Down, Move, Up };
void InjectFinger(long id, FingerPhase phase, float x, float y);

}  // namespace backends
