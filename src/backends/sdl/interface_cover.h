#pragma once
// Where the interface hides the 3D view this frame: the minimap and the pictures of
// texture cameras (the rear mirror) are opaque, so the view need not be shaded there.
#include <vector>

#include "backends/gl/scene_renderer.h"
#include "backends/sdl/canvas_layout.h"
#include "engine/ui/widget.h"

namespace backends {

// The opaque pictures among the widgets, in the window's pixels; a widget still fading
// or sliding in, part filled or see-through is left out.
std::vector<WindowRect> OpaquePictureRects(const std::vector<engine::Widget*>& widgets, const CanvasLayout& layout,
                                           float framebufferScale);

}  // namespace backends
