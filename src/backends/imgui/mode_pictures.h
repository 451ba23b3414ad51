#pragma once
// The drive modes' pictures on the garage's mode choice, each filling its box: "mode_free"
// (an open road winding through hills), "mode_traffic" (a busy road of three lanes) and
// "mode_chase" (the player's car with a police car close behind).
#include <imgui.h>

#include <string>

#include "engine/color.h"

namespace backends {

// Draws the picture into the box; false for a name that is no mode picture.
bool DrawModePicture(ImDrawList* dl, const std::string& name, ImVec2 min, ImVec2 max, const engine::Color& tint);
bool IsModePicture(const std::string& name);

}  // namespace backends
