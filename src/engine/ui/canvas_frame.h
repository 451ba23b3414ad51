#pragma once
// The interface is designed on a 1280x720 canvas and shown in windows of any shape,
// from 4:3 to 21:9. The canvas is scaled so that the design fits inside the window's
// safe area (clear of a phone's notch and rounded corners); the room left over goes
// between the widgets, not into bars: each widget keeps its distance to the window
// edges its anchor names, so corners stay in corners and the driving controls stay
// under the thumbs. The 3D view behind always fills the whole window.
//
// A widget's anchor is the UiAnchor on its own object or on the nearest ancestor that
// has one; without any it stays centred. A widget as wide (or as tall) as the whole
// canvas, like a dimmed backdrop or a strip along an edge, stretches to the window's
// full width (or height).
#include <algorithm>

#include "engine/component.h"
#include "engine/ui/widget.h"

namespace engine {

// Where along one axis a widget keeps its place: by the start edge (left, top), in the
// middle, or by the end edge (right, bottom).
enum class Edge : unsigned char { Start, Middle, End };

struct Anchoring {
    Edge x = Edge::Middle, y = Edge::Middle;
    // A strip along an edge (the advert banner) reaches past the safe margin to the
    // window's own edge, so nothing behind shows between it and the edge.
    bool toWindowEdge = false;
};

constexpr Anchoring kTopLeft{Edge::Start, Edge::Start}, kTop{Edge::Middle, Edge::Start},
    kTopRight{Edge::End, Edge::Start}, kLeft{Edge::Start, Edge::Middle}, kCentre{Edge::Middle, Edge::Middle},
    kRight{Edge::End, Edge::Middle}, kBottomLeft{Edge::Start, Edge::End}, kBottom{Edge::Middle, Edge::End},
    kBottomRight{Edge::End, Edge::End};

// Anchors the widgets on its object and below it (unless one of them has its own).
class UiAnchor : public Component {
public:
    Anchoring anchoring;
};

// Window margins kept clear of controls and text, in window points.
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Each side's wider margin of the two.
inline SafeInsets Widest(const SafeInsets& a, const SafeInsets& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The window as the widgets see it, in canvas units (window points / scale).
struct CanvasFrame {
    float scale = 1;                 // window points per canvas unit
    float width = kCanvasWidth;      // the whole window
    float height = kCanvasHeight;
    SafeInsets safe;                 // in canvas units

    static CanvasFrame ForWindow(float windowWidth, float windowHeight, SafeInsets insetsInPoints = {});
    // The safe area, where every control and text of the design ends up.
    UiRect SafeArea() const;
};

Anchoring AnchoringOf(const Widget& w);
// Where a design rect with this anchoring lies in the frame (canvas units, from the
// window's top left).
UiRect Place(const UiRect& design, Anchoring a, const CanvasFrame& f);
inline UiRect Place(const Widget& w, const CanvasFrame& f) { return Place(w.rect, AnchoringOf(w), f); }

}  // namespace engine
