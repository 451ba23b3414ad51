#pragma once
// The widget canvas in the window: the engine's frame (canvas_frame.h) with the
// conversions between window points and canvas units. Widgets are placed by their
// anchors, so there are no bars: the whole window is canvas.
#include "engine/ui/canvas_frame.h"

namespace backends {

struct CanvasPoint {
    float x = 0, y = 0;
};

struct CanvasLayout {
    engine::CanvasFrame frame;  // the window in canvas units
    float scale = 1;            // window points per canvas unit

    static CanvasLayout ForWindow(float windowWidth, float windowHeight, engine::SafeInsets insets = {});
    CanvasPoint ToWindow(CanvasPoint canvas) const { return {canvas.x * scale, canvas.y * scale}; }
    CanvasPoint ToCanvas(CanvasPoint window) const { return {window.x / scale, window.y / scale}; }
    // Where the widget lies on this window, in canvas units.
    engine::UiRect Place(const engine::Widget& w) const { return engine::Place(w, frame); }
};

}  // namespace backends
