#pragma once
// Where the 1280x720 widget canvas sits in the window: scaled by the shorter side so
// nothing is cut off, centred, with bars on the longer side (letterbox). The 3D view
// fills the whole window; only the widgets keep the canvas shape.
namespace backends {

struct CanvasPoint {
    float x = 0, y = 0;
};

struct CanvasLayout {
    float scale = 1;    // window pixels per canvas unit
    float offsetX = 0;  // window pixels left of the canvas
    float offsetY = 0;  // window pixels above the canvas

    static CanvasLayout ForWindow(float windowWidth, float windowHeight);
    CanvasPoint ToWindow(CanvasPoint canvas) const { return {offsetX + canvas.x * scale, offsetY + canvas.y * scale}; }
    CanvasPoint ToCanvas(CanvasPoint window) const {
        return {(window.x - offsetX) / scale, (window.y - offsetY) / scale};
    }
};

}  // namespace backends
