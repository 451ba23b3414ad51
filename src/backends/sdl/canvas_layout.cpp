#include "backends/sdl/canvas_layout.h"

#include <algorithm>

#include "engine/ui/widget.h"

namespace backends {

CanvasLayout CanvasLayout::ForWindow(float windowWidth, float windowHeight) {
    CanvasLayout l;
    // A minimised or zero-sized window still gives a usable, non-zero scale.
    float w = std::max(windowWidth, 1.0f), h = std::max(windowHeight, 1.0f);
    l.scale = std::min(w / engine::kCanvasWidth, h / engine::kCanvasHeight);
    l.offsetX = (w - engine::kCanvasWidth * l.scale) * 0.5f;
    l.offsetY = (h - engine::kCanvasHeight * l.scale) * 0.5f;
    return l;
}

}  // namespace backends
