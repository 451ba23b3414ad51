/*
 * Builds the layout from the engine's frame, copying its scale so conversions and placement agree.
 */
#include "backends/sdl/canvas_layout.h"

namespace backends {

CanvasLayout CanvasLayout::ForWindow(float windowWidth, float windowHeight, engine::SafeInsets insets) {
    CanvasLayout l;
    l.frame = engine::CanvasFrame::ForWindow(windowWidth, windowHeight, insets);
    l.scale = l.frame.scale;
    return l;
}

}  // namespace backends
