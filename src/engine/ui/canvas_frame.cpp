#include "engine/ui/canvas_frame.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {
namespace {
// One axis: the design span [start, start + size) of the design length, placed in a
// window of length `whole` whose safe part runs from safeStart to safeEnd.
void PlaceAxis(float& start, float& size, Edge edge, float design, float whole, float safeStart, float safeEnd,
               bool toWindowEdge) {
    if (start <= 0 && start + size >= design) {  // edge to edge: stretch to the window's edges
        size += whole - design;
        return;
    }
    float room = (safeEnd - safeStart) - design;
    switch (edge) {
        case Edge::Start: start += safeStart; break;
        case Edge::Middle: start += safeStart + room * 0.5f; break;
        case Edge::End: start += safeStart + room; break;
    }
    if (!toWindowEdge) return;
    if (edge == Edge::Start) {
        size += start;
        start = 0;
    } else if (edge == Edge::End) {
        size = whole - start;
    }
}
}  // namespace

CanvasFrame CanvasFrame::ForWindow(float windowWidth, float windowHeight, SafeInsets in) {
    CanvasFrame f;
    // A minimised or zero-sized window still gives a usable, non-zero scale.
    float w = std::max(windowWidth, 1.0f), h = std::max(windowHeight, 1.0f);
    float safeW = std::max(w - in.left - in.right, 1.0f), safeH = std::max(h - in.top - in.bottom, 1.0f);
    f.scale = std::min(safeW / kCanvasWidth, safeH / kCanvasHeight);
    f.width = w / f.scale;
    f.height = h / f.scale;
    f.safe = {in.left / f.scale, in.top / f.scale, in.right / f.scale, in.bottom / f.scale};
    return f;
}

UiRect CanvasFrame::SafeArea() const {
    return {safe.left, safe.top, width - safe.left - safe.right, height - safe.top - safe.bottom};
}

Anchoring AnchoringOf(const Widget& w) {
    for (const GameObject* o = &w.gameObject(); o; o = o->parent())
        if (auto* a = o->GetComponent<UiAnchor>()) return a->anchoring;
    return kCentre;
}

UiRect Place(const UiRect& design, Anchoring a, const CanvasFrame& f) {
    UiRect r = design;
    PlaceAxis(r.x, r.width, a.x, kCanvasWidth, f.width, f.safe.left, f.width - f.safe.right, a.toWindowEdge);
    PlaceAxis(r.y, r.height, a.y, kCanvasHeight, f.height, f.safe.top, f.height - f.safe.bottom, a.toWindowEdge);
    return r;
}

}  // namespace engine
