#pragma once
// Draws engine widgets with Dear ImGui's draw lists, at their canvas rectangles
// mapped into the window.
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "backends/sdl/canvas_layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace backends {

class PointerRouter;
class UiFonts;

struct PaintContext {
    ImDrawList* drawList = nullptr;
    CanvasLayout layout;  // canvas to window points
    const UiFonts* fonts = nullptr;
    const PointerRouter* pointers = nullptr;  // for the pressed look
    // Texture of a camera image ("rt:<name>" gives name), 0 when not drawn yet.
    std::function<unsigned(const std::string&)> cameraTexture;
    // Texture of a picture the game drew (the minimap's city), 0 when it has none.
    std::function<unsigned(const engine::PictureRef&)> pictureTexture;
};

void PaintWidgets(const PaintContext& ctx, const std::vector<engine::Widget*>& widgets);

}  // namespace backends
