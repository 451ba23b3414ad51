#pragma once
// Paints Dear ImGui's triangles into a picture on the processor, as its OpenGL glue
// would on a screen: vertex colours times the font atlas, blended over what is there.
// For pictures made without a window (the game's icons at build time).
#include <imgui.h>

#include "backends/gl/pixel_image.h"

namespace backends {

// The atlas the draw data's texture coordinates point into (8-bit RGBA).
struct AtlasPixels {
    const unsigned char* rgba = nullptr;
    int width = 0;
    int height = 0;
};

// Blends every command of the draw data into the picture, whose pixels are the draw
// data's display units from its top-left corner; the picture keeps its own alpha, so a
// transparent start gives a picture with transparent corners.
void RasteriseDrawData(const ImDrawData& data, const AtlasPixels& atlas, PixelImage& into);

}  // namespace backends
