/*
 * Lists the framebuffer rectangles that opaque interface pictures are sure to hide, so the
 * renderer can skip shading there. Doubtful cases are left out, since a rectangle that hides too
 * little costs only time, while one that hides too much leaves a hole in the view.
 */
#include "backends/sdl/interface_cover.h"

#include <cmath>

#include "backends/sdl/widget_order.h"
#include "engine/anim/panel_intro.h"
#include "engine/game_object.h"
#include "engine/ui/map_view.h"

namespace backends {
namespace {
bool Opaque(const engine::Widget& w) {
    if (engine::IntroOf(w.gameObject())) return false;
    // The map's picture covers the whole view, and without one a solid fill does.
    if (dynamic_cast<const engine::MapView*>(&w)) return true;
    auto* img = dynamic_cast<const engine::Image*>(&w);
    return img && CameraImageName(img->sprite) && img->color.a >= 1 && img->fillAmount >= 1;
}
}  // namespace

std::vector<WindowRect> OpaquePictureRects(const std::vector<engine::Widget*>& widgets, const CanvasLayout& layout,
                                           float framebufferScale) {
    std::vector<WindowRect> rects;
    const float k = layout.scale * framebufferScale;
    for (const engine::Widget* w : widgets) {
        if (!Opaque(*w)) continue;
        engine::UiRect r = layout.Place(*w);
        // Whole pixels inside the widget only.
        int x0 = static_cast<int>(std::ceil(r.x * k)), y0 = static_cast<int>(std::ceil(r.y * k));
        // Start edges round up and end edges down: with k 1.5, x 10.5 and width 20, 15.75 to 45.75
        // becomes 16 to 45.
        int x1 = static_cast<int>(std::floor((r.x + r.width) * k)), y1 = static_cast<int>(std::floor((r.y + r.height) * k));
        // A widget thinner than a pixel can round to nothing or less.
        if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return rects;
}

}  // namespace backends
