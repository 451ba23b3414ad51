#pragma once
// The game's named pictures, drawn from shapes so the game ships no image files:
// "coin", "star", "star_empty", "lock", "wheel", "arrow_left", "arrow_right",
// "pedal_gas", "pedal_brake", "nitro", the drive buttons' "handbrake", "gear_up",
// "gear_down", "pause", "view", "reset", "tune", "key", and the minimap's
// "map_arrow" (turned by its angle), "police", "fuel_can", and the house advert's
// "ad_poster", which fills its whole box, as do the drive modes' pictures (mode_pictures.h). The widget's colour tints them (white
// keeps their own colours).
#include <imgui.h>

#include <string>

#include "engine/color.h"

namespace backends {

// Draws the sprite into the box, turned by angleDegrees about its centre where that
// makes sense (the wheel); false for a name it does not know.
bool DrawSprite(ImDrawList* dl, const std::string& name, ImVec2 min, ImVec2 max, const engine::Color& tint,
                float angleDegrees = 0);
bool IsKnownSprite(const std::string& name);

// A line's width in whole pixels: ImGui draws those from its baked line textures, two
// triangles a segment instead of six.
float WholePixels(float width);

// Colour helpers shared by the widget painter.
ImU32 ToImColor(const engine::Color& c, float alphaScale = 1);
ImU32 Tinted(float r, float g, float b, const engine::Color& tint, float a = 1);

}  // namespace backends
