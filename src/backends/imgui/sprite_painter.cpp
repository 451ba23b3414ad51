#include "backends/imgui/sprite_painter.h"

#include "backends/imgui/mode_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace backends {
namespace {
constexpr float kPi = 3.14159265f;

// The frame a sprite is drawn in: (0, 0) is the centre, y grows downwards and a distance of 1 is s
// pixels. A box of 100 by 60 gives s = 30, so the span -1..1 fills the height and leaves 20 pixels
// free at each side.
struct Box {
    ImVec2 c;      // centre
    float s;       // half of the shorter side: sprites keep their shape in any box
};

// An empty or inverted rectangle gives s <= 0, which DrawSprite checks before it draws.
Box Fit(ImVec2 min, ImVec2 max) {
    return {{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}, std::min(max.x - min.x, max.y - min.y) * 0.5f};
}

ImVec2 At(const Box& b, float x, float y) { return {b.c.x + x * b.s, b.c.y + y * b.s}; }

// Rotates in sprite units, before scaling; the angle is in radians. As y points down, a positive
// angle turns clockwise on screen: the top point (0, -1) turned by 90 degrees lands at (1, 0), on
// the right.
ImVec2 Turn(const Box& b, float x, float y, float angle) {
    float cs = std::cos(angle), sn = std::sin(angle);
    return At(b, x * cs - y * sn, x * sn + y * cs);
}

void Coin(ImDrawList* dl, const Box& b, const engine::Color& t) {
    // Of this dark disc only the ring between 0.80 and 0.95 stays visible, as the coin's rim.
    dl->AddCircleFilled(b.c, b.s * 0.95f, Tinted(0.78f, 0.55f, 0.08f, t), 32);
    dl->AddCircleFilled(b.c, b.s * 0.80f, Tinted(1.0f, 0.80f, 0.18f, t), 32);
    dl->AddCircle(b.c, b.s * 0.58f, Tinted(0.85f, 0.6f, 0.1f, t), 32, WholePixels(b.s * 0.12f));
    dl->AddCircleFilled(At(b, -0.3f, -0.35f), b.s * 0.14f, Tinted(1, 0.95f, 0.7f, t), 12);
}

// Even indices are the tips at radius 0.95 and odd ones the notches at 0.40, 36 degrees apart,
// starting straight up; Star relies on that order. A five-pointed star reaches less far below its
// centre than above it, so 0.06 moves it down: the top tip lies at -0.89 and the lowest two at
// about 0.83, instead of -0.95 and 0.77.
std::array<ImVec2, 10> StarPoints(const Box& b) {
    std::array<ImVec2, 10> p;
    for (int i = 0; i < 10; ++i) {
        float r = (i % 2 == 0) ? 0.95f : 0.40f;
        float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        p[static_cast<size_t>(i)] = At(b, r * std::cos(a), r * std::sin(a) + 0.06f);
    }
    return p;
}

void Star(ImDrawList* dl, const Box& b, const engine::Color& t, bool filled) {
    auto p = StarPoints(b);
    if (!filled) {
        // The minimum of 1.5 is rounded up, so this outline is at least 2 pixels wide at any size.
        dl->AddPolyline(p.data(), 10, Tinted(0.55f, 0.55f, 0.6f, t), ImDrawFlags_Closed, WholePixels(std::max(1.5f, b.s * 0.1f)));
        return;
    }
    // The star is concave: its inner pentagon plus one triangle per point.
    std::array<ImVec2, 5> inner;
    for (int i = 0; i < 5; ++i) inner[static_cast<size_t>(i)] = p[static_cast<size_t>(i * 2 + 1)];
    ImU32 gold = Tinted(1.0f, 0.8f, 0.15f, t);
    dl->AddConvexPolyFilled(inner.data(), 5, gold);
    // Adding 9 modulo 10 steps back by one, which gives each tip the notch on either side: tip 0
    // gets notches 1 and 9, and tip 8 gets 9 and 7.
    for (int i = 0; i < 5; ++i)
        dl->AddTriangleFilled(p[static_cast<size_t>(i * 2)], p[static_cast<size_t>((i * 2 + 1) % 10)],
                              p[static_cast<size_t>((i * 2 + 9) % 10)], gold);
    dl->AddPolyline(p.data(), 10, Tinted(0.8f, 0.55f, 0.05f, t), ImDrawFlags_Closed, WholePixels(b.s * 0.06f));
}

void Lock(ImDrawList* dl, const Box& b, const engine::Color& t) {
    // Shackle: a half ring over two legs, then the body and its keyhole.
    ImU32 steel = Tinted(0.75f, 0.75f, 0.8f, t);
    dl->PathLineTo(At(b, -0.42f, 0.1f));
    // With y down, the arc from pi to 2 pi passes over the top from left to right, so it joins the
    // two legs into one path. PathStroke then draws the path and clears it for the next shape.
    dl->PathArcTo(At(b, 0, -0.2f), b.s * 0.42f, kPi, 2 * kPi, 20);
    dl->PathLineTo(At(b, 0.42f, 0.1f));
    dl->PathStroke(steel, 0, WholePixels(b.s * 0.16f));
    // Painted after the shackle so that it covers the ends of the legs, which reach down to 0.1.
    dl->AddRectFilled(At(b, -0.7f, 0.0f), At(b, 0.7f, 0.95f), Tinted(0.95f, 0.72f, 0.15f, t), b.s * 0.15f);
    ImU32 hole = Tinted(0.3f, 0.2f, 0.05f, t);
    dl->AddCircleFilled(At(b, 0, 0.38f), b.s * 0.13f, hole, 12);
    dl->AddRectFilled(At(b, -0.05f, 0.4f), At(b, 0.05f, 0.7f), hole);
}

// The rim and hub look the same at any angle, so only the spokes and the mark go through Turn.
void Wheel(ImDrawList* dl, const Box& b, const engine::Color& t, float angle) {
    ImU32 rim = Tinted(0.16f, 0.16f, 0.18f, t), spoke = Tinted(0.3f, 0.3f, 0.33f, t);
    dl->AddCircle(b.c, b.s * 0.82f, rim, 48, WholePixels(b.s * 0.2f));
    // Spokes at 90, 210 and -30 degrees: unturned, one points straight down and the others up to
    // the left and right.
    for (float a : {kPi / 2, kPi * 7 / 6, -kPi / 6}) {
        float ca = std::cos(a), sa = std::sin(a);
        dl->AddLine(Turn(b, 0, 0, angle), Turn(b, ca * 0.75f, sa * 0.75f, angle), spoke, WholePixels(b.s * 0.16f));
    }
    dl->AddCircleFilled(b.c, b.s * 0.24f, rim, 24);
    // A mark at the top shows how far the wheel is turned.
    dl->AddCircleFilled(Turn(b, 0, -0.82f, angle), b.s * 0.1f, Tinted(1.0f, 0.75f, 0.1f, t), 12);
}

void Arrow(ImDrawList* dl, const Box& b, const engine::Color& t, float dir) {
    ImU32 c = Tinted(1, 1, 1, t);
    dl->AddTriangleFilled(At(b, 0.8f * dir, 0), At(b, 0.0f, -0.7f), At(b, 0.0f, 0.7f), c);
    // The head can be mirrored by multiplying with dir, but the rectangle needs its left corner
    // first, so its ends are chosen by dir instead: -0.7..0 for a right arrow and 0..0.7 for a
    // left one.
    dl->AddRectFilled(At(b, dir > 0 ? -0.7f : 0.0f, -0.28f), At(b, dir > 0 ? 0.0f : 0.7f, 0.28f), c);
}

// The colour r, g, bl is for the ribs only; the plate is the same dark grey for every pedal.
void Pedal(ImDrawList* dl, const Box& b, const engine::Color& t, float halfWidth, float r, float g, float bl) {
    dl->AddRectFilled(At(b, -halfWidth, -0.95f), At(b, halfWidth, 0.95f), Tinted(0.15f, 0.15f, 0.17f, t),
                      b.s * 0.18f);
    ImU32 rib = Tinted(r, g, bl, t);
    for (int i = 0; i < 5; ++i) {
        // Rib centres run from -0.7 to 0.7 in steps of 0.35, inside the plate's -0.95..0.95.
        float y = -0.7f + 0.35f * static_cast<float>(i);
        dl->AddRectFilled(At(b, -halfWidth * 0.75f, y - 0.06f), At(b, halfWidth * 0.75f, y + 0.06f), rib, b.s * 0.05f);
    }
}

void Nitro(ImDrawList* dl, const Box& b, const engine::Color& t) {
    // A bottle with a flame behind it.
    ImVec2 flame[3] = {At(b, -0.25f, 0.55f), At(b, 0.25f, 0.55f), At(b, 0.0f, 0.98f)};
    // Painted before the bottle, whose body reaches down to 0.6 and hides the flame's base at
    // 0.55.
    dl->AddTriangleFilled(flame[0], flame[1], flame[2], Tinted(1.0f, 0.55f, 0.1f, t));
    dl->AddRectFilled(At(b, -0.35f, -0.55f), At(b, 0.35f, 0.6f), Tinted(0.15f, 0.45f, 0.95f, t), b.s * 0.2f);
    dl->AddRectFilled(At(b, -0.14f, -0.85f), At(b, 0.14f, -0.5f), Tinted(0.75f, 0.78f, 0.82f, t), b.s * 0.05f);
    dl->AddRectFilled(At(b, -0.35f, -0.1f), At(b, 0.35f, 0.12f), Tinted(0.95f, 0.95f, 1.0f, t));
}

// The drive panel's buttons: white line pictures, tinted by the widget.
float Stroke(const Box& b) { return std::max(2.0f, b.s * 0.16f); }

void Handbrake(ImDrawList* dl, const Box& b, const engine::Color& t) {
    // A "P" in a ring, with the brackets of a brake drum either side.
    ImU32 c = Tinted(1, 1, 1, t);
    float w = WholePixels(Stroke(b));
    dl->AddCircle(b.c, b.s * 0.56f, c, 36, w);
    // Both brackets lie on one circle outside the ring: this one spans about 140 to 220 degrees,
    // on the left, and the next about -40 to 40, on the right.
    dl->PathArcTo(b.c, b.s * 0.86f, kPi * 0.78f, kPi * 1.22f, 10);
    dl->PathStroke(c, 0, w);
    dl->PathArcTo(b.c, b.s * 0.86f, -kPi * 0.22f, kPi * 0.22f, 10);
    dl->PathStroke(c, 0, w);
    dl->AddLine(At(b, -0.14f, 0.3f), At(b, -0.14f, -0.3f), c, WholePixels(w * 0.8f));
    // The bowl of the P. The half circle's ends, at y = -0.12 - 0.16 = -0.28 and -0.12 + 0.16 =
    // 0.04, match the heights of the two straight pieces, so the bowl meets the stem cleanly.
    dl->PathLineTo(At(b, -0.14f, -0.28f));
    dl->PathArcTo(At(b, -0.02f, -0.12f), b.s * 0.16f, -kPi / 2, kPi / 2, 12);
    dl->PathLineTo(At(b, -0.14f, 0.04f));
    dl->PathStroke(c, 0, WholePixels(w * 0.8f));
}

void Chevron(ImDrawList* dl, const Box& b, const engine::Color& t, float dir) {
    // dir -1 points up (shift up), +1 down.
    ImU32 c = Tinted(1, 1, 1, t);
    // For dir -1 the ends lie at y = 0.3 and the tip at -0.3, which is higher on screen; dir 1
    // swaps the signs.
    ImVec2 p[3] = {At(b, -0.55f, 0.3f * -dir), At(b, 0, -0.3f * -dir), At(b, 0.55f, 0.3f * -dir)};
    dl->AddPolyline(p, 3, c, 0, WholePixels(Stroke(b) * 1.3f));
}

void Pause(ImDrawList* dl, const Box& b, const engine::Color& t) {
    ImU32 c = Tinted(1, 1, 1, t);
    dl->AddRectFilled(At(b, -0.45f, -0.6f), At(b, -0.12f, 0.6f), c, b.s * 0.08f);
    dl->AddRectFilled(At(b, 0.12f, -0.6f), At(b, 0.45f, 0.6f), c, b.s * 0.08f);
}

void View(ImDrawList* dl, const Box& b, const engine::Color& t) {
    // An eye: the camera's point of view.
    ImU32 c = Tinted(1, 1, 1, t);
    std::array<ImVec2, 24> lid;
    for (size_t i = 0; i < lid.size(); ++i) {
        float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(lid.size());
        float y = std::sin(a);
        // The height works out as 0.25 * y * |y| + 0.25 * y. At the middle of the lid (y = 1) that
        // is 0.5, but at y = 0.5 it is 0.1875 rather than an ellipse's 0.25, which draws the
        // corners of the eye to a point. The fabs keeps the sign, so the lower lid mirrors the
        // upper.
        lid[i] = At(b, 0.9f * std::cos(a), 0.5f * y * std::fabs(y) * 0.5f + 0.25f * y);
    }
    dl->AddPolyline(lid.data(), static_cast<int>(lid.size()), c, ImDrawFlags_Closed, WholePixels(Stroke(b) * 0.8f));
    dl->AddCircleFilled(b.c, b.s * 0.27f, c, 20);
}

void Reset(ImDrawList* dl, const Box& b, const engine::Color& t) {
    // A round arrow: back to the start.
    ImU32 c = Tinted(1, 1, 1, t);
    float r = 0.6f, end = kPi * 1.6f;
    // Runs clockwise on screen from -27 to 288 degrees, leaving a gap of 45 degrees at the upper
    // right for the arrowhead.
    dl->PathArcTo(b.c, b.s * r, -kPi * 0.15f, end, 28);
    dl->PathStroke(c, 0, WholePixels(Stroke(b)));
    ImVec2 tip = At(b, r * std::cos(end), r * std::sin(end));
    float tx = -std::sin(end), ty = std::cos(end);  // along the arc
    float nx = std::cos(end), ny = std::sin(end);   // outward
    float k = b.s * 0.32f;
    // The arc's end is the middle of the head's base, not its point: the point lies k further
    // along the tangent, and the base reaches 0.8 k to either side.
    dl->AddTriangleFilled({tip.x + tx * k, tip.y + ty * k}, {tip.x + nx * k * 0.8f, tip.y + ny * k * 0.8f},
                          {tip.x - nx * k * 0.8f, tip.y - ny * k * 0.8f}, c);
}

void Tune(ImDrawList* dl, const Box& b, const engine::Color& t) {
    // Three sliders: the workshop's settings.
    ImU32 c = Tinted(1, 1, 1, t);
    const float knobs[3] = {-0.3f, 0.35f, -0.05f};
    for (int i = 0; i < 3; ++i) {
        // Rows at -0.55, 0 and 0.55, each with its knob at a fixed place along the line.
        float y = -0.55f + 0.55f * static_cast<float>(i);
        dl->AddLine(At(b, -0.75f, y), At(b, 0.75f, y), c, WholePixels(Stroke(b) * 0.6f));
        dl->AddCircleFilled(At(b, knobs[i], y), b.s * 0.17f, c, 16);
    }
}

void Key(ImDrawList* dl, const Box& b, const engine::Color& t) {
    ImU32 c = Tinted(1, 1, 1, t);
    float w = WholePixels(Stroke(b));
    // A centre at -0.45 and a radius of 0.3 put the ring's right edge at -0.15, where the shaft
    // starts.
    dl->AddCircle(At(b, -0.45f, 0), b.s * 0.3f, c, 24, w);
    dl->AddLine(At(b, -0.15f, 0), At(b, 0.8f, 0), c, w);
    dl->AddLine(At(b, 0.55f, 0), At(b, 0.55f, 0.32f), c, w);
    dl->AddLine(At(b, 0.78f, 0), At(b, 0.78f, 0.26f), c, w);
}

// Minimap markers.
void MapArrow(ImDrawList* dl, const Box& b, const engine::Color& t, float angle) {
    // An arrowhead pointing up when not turned, with a dark rim so it reads over roads.
    ImVec2 p[4] = {Turn(b, 0, -0.95f, angle), Turn(b, 0.7f, 0.8f, angle), Turn(b, 0, 0.4f, angle),
                   Turn(b, -0.7f, 0.8f, angle)};
    ImU32 fill = Tinted(1, 1, 1, t);
    // The shape is concave at p[2], the notch in its tail, so it is split from tip to notch into
    // two triangles rather than filled as one convex polygon.
    dl->AddTriangleFilled(p[0], p[1], p[2], fill);
    dl->AddTriangleFilled(p[0], p[2], p[3], fill);
    dl->AddPolyline(p, 4, ToImColor({0, 0, 0, 0.85f * t.a}), ImDrawFlags_Closed, WholePixels(std::max(1.5f, b.s * 0.14f)));
}

void PoliceBadge(ImDrawList* dl, const Box& b, const engine::Color& t) {
    // A round badge split red and blue, like the light bar.
    dl->AddCircleFilled(b.c, b.s * 0.95f, ToImColor({0, 0, 0, 0.85f * t.a}), 24);
    // This arc covers the left half, from 90 to 270 degrees, and the next the right half. The fill
    // closes each along the vertical diameter, so the two colours meet in the middle.
    dl->PathArcTo(b.c, b.s * 0.78f, kPi / 2, kPi * 1.5f, 16);
    dl->PathFillConvex(Tinted(0.95f, 0.15f, 0.15f, t));
    dl->PathArcTo(b.c, b.s * 0.78f, -kPi / 2, kPi / 2, 16);
    dl->PathFillConvex(Tinted(0.2f, 0.45f, 1.0f, t));
    dl->AddCircleFilled(b.c, b.s * 0.28f, Tinted(1, 1, 1, t), 12);
}

void FuelCan(ImDrawList* dl, const Box& b, const engine::Color& t) {
    // A jerrycan on a dark disc.
    dl->AddCircleFilled(b.c, b.s * 0.98f, ToImColor({0, 0, 0, 0.8f * t.a}), 24);
    ImU32 body = Tinted(0.35f, 0.95f, 0.4f, t);
    dl->AddRectFilled(At(b, -0.48f, -0.45f), At(b, 0.48f, 0.62f), body, b.s * 0.14f);
    // The neck sits right of the middle and reaches 0.03 into the body, so no gap shows between
    // them.
    dl->AddRectFilled(At(b, -0.1f, -0.7f), At(b, 0.3f, -0.42f), body, b.s * 0.06f);
    dl->AddLine(At(b, -0.3f, -0.22f), At(b, 0.3f, 0.42f), ToImColor({0, 0, 0, 0.7f * t.a}), WholePixels(b.s * 0.12f));
    dl->AddLine(At(b, 0.3f, -0.22f), At(b, -0.3f, 0.42f), ToImColor({0, 0, 0, 0.7f * t.a}), WholePixels(b.s * 0.12f));
}

// The house advert's poster, filling its whole box: a car racing out of town at dusk
// down a straight road, the police lights flashing behind the viewer.
// The screen's edges lit in the tint, fading to nothing a fifth of the way in: the
// flash of a big hit. Four gradients, whatever the quality.
void Vignette(ImDrawList* dl, ImVec2 min, ImVec2 max, const engine::Color& t) {
    float w = max.x - min.x, h = max.y - min.y, band = std::min(w, h) * 0.22f;
    ImU32 edge = ToImColor(t), none = ToImColor({t.r, t.g, t.b, 0});
    dl->AddRectFilledMultiColor(min, {max.x, min.y + band}, edge, edge, none, none);
    dl->AddRectFilledMultiColor({min.x, max.y - band}, max, none, none, edge, edge);
    dl->AddRectFilledMultiColor(min, {min.x + band, max.y}, edge, none, none, edge);
    dl->AddRectFilledMultiColor({max.x - band, min.y}, max, none, edge, edge, none);
}

// Streaks rushing out past the screen's edges, as speed blurs the world going by.
// phase (0..1) moves them on; each streak keeps its own bearing, pace and length.
void SpeedLines(ImDrawList* dl, ImVec2 min, ImVec2 max, const engine::Color& t, float phase) {
    const ImVec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    const float hw = (max.x - min.x) * 0.5f, hh = (max.y - min.y) * 0.5f;
    constexpr int kLines = 44;
    for (int i = 0; i < kLines; ++i) {
        auto hash = [i](int k) { return static_cast<float>((i * 73 + k * 151 + i * i * 37) % 97) / 97.0f; };
        float bearing = (static_cast<float>(i) + hash(1) * 0.8f) * 2 * kPi / kLines;
        float run = std::fmod(phase * (1.5f + hash(2)) + hash(3), 1.0f);  // out from the middle and gone
        float r0 = 0.62f + 0.42f * run, r1 = r0 + 0.1f + 0.14f * hash(4);
        float dx = std::cos(bearing), dy = std::sin(bearing);
        ImU32 col = Tinted(1, 1, 1, t, (0.35f + 0.65f * hash(5)) * (1 - run * 0.6f));
        dl->AddLine({c.x + dx * hw * r0, c.y + dy * hh * r0}, {c.x + dx * hw * r1, c.y + dy * hh * r1}, col,
                    std::max(1.0f, hh * 0.006f * (1 + hash(6))));
    }
}

// The house advert's poster, filling its whole box: a car racing out of town at dusk
// down a straight road, the police lights flashing behind the viewer.
void Poster(ImDrawList* dl, ImVec2 min, ImVec2 max, const engine::Color& t) {
    float w = max.x - min.x, h = max.y - min.y;
    // Maps 0..1 across the box to pixels. Positions stretch with the box, while circle and corner
    // radii are taken from h alone and so stay round.
    auto P = [&](float x, float y) { return ImVec2{min.x + x * w, min.y + y * h}; };
    const float horizon = 0.62f;
    // The corner glows are centred on the box's corners and would spill out without this. It has
    // to be paired with the PopClipRect below, or later drawing would stay clipped to the poster.
    dl->PushClipRect(min, max, true);
    ImU32 top = Tinted(0.16f, 0.08f, 0.28f, t), low = Tinted(1.0f, 0.48f, 0.22f, t);
    dl->AddRectFilledMultiColor(min, P(1, horizon), top, top, low, low);
    dl->AddCircleFilled(P(0.5f, horizon), h * 0.2f, Tinted(1.0f, 0.8f, 0.38f, t), 48);
    // The skyline: blocks of set heights, so every poster looks the same.
    ImU32 dusk = Tinted(0.12f, 0.07f, 0.18f, t);
    const float heights[] = {0.16f, 0.27f, 0.12f, 0.34f, 0.2f, 0.1f, 0.3f, 0.18f, 0.24f, 0.13f, 0.29f, 0.15f};
    const int blocks = static_cast<int>(std::size(heights));
    for (int i = 0; i < blocks; ++i) {
        // Each block fills 0.9 of its twelfth of the width, so sky shows between neighbours. The
        // windows come from fixed arithmetic on i and k, so they stay the same from frame to
        // frame: block 0 has none, and block 1 has one, at k = 3, since 7 + 9 = 16 divides by 4.
        float x0 = static_cast<float>(i) / static_cast<float>(blocks), x1 = x0 + 0.9f / static_cast<float>(blocks);
        dl->AddRectFilled(P(x0, horizon - heights[static_cast<size_t>(i)]), P(x1, horizon), dusk);
        // A few lit windows.
        for (int k = 1; k < 4; ++k)
            if ((i * 7 + k * 3) % 4 == 0)
                dl->AddRectFilled(P(x0 + 0.02f, horizon - heights[static_cast<size_t>(i)] + 0.04f * k),
                                  P(x0 + 0.035f, horizon - heights[static_cast<size_t>(i)] + 0.04f * k + 0.02f),
                                  Tinted(1.0f, 0.85f, 0.45f, t));
    }
    // The ground must follow the sun and skyline, because it hides what hangs below the horizon:
    // the sun's lower half, and the window of block 5, which starts 0.12 below the top of a block
    // only 0.1 high.
    dl->AddRectFilled(P(0, horizon), max, Tinted(0.1f, 0.1f, 0.14f, t));
    // The road to the horizon and its centre line.
    ImVec2 road[4] = {P(0.47f, horizon), P(0.53f, horizon), P(0.95f, 1), P(0.05f, 1)};
    dl->AddConvexPolyFilled(road, 4, Tinted(0.26f, 0.26f, 0.3f, t));
    for (int i = 0; i < 5; ++i) {
        // A dash takes half of its fifth of the road, and the other half is the gap.
        float a = static_cast<float>(i) / 5, b = a + 0.1f;
        auto along = [&](float s, float side) {
            // Squaring s imitates perspective, with dashes short and thin near the horizon: the
            // first, s from 0 to 0.1, is 0.0038 of the poster's height, and the last, from 0.8 to
            // 0.9, is 0.0646.
            float y = horizon + (1 - horizon) * s * s, half = 0.006f + 0.02f * s * s;
            return P(0.5f + side * half, y);
        };
        ImVec2 dash[4] = {along(a, -1), along(a, 1), along(b, 1), along(b, -1)};
        dl->AddConvexPolyFilled(dash, 4, Tinted(1.0f, 0.82f, 0.2f, t));
    }
    // The car from behind: body, cabin, tail lights, tyres.
    ImU32 tyre = Tinted(0.05f, 0.05f, 0.06f, t);
    // The tyres go first, so the body painted later hides all but their lower ends, roughly 0.9 to
    // 0.95. The cabin also comes before the body, which covers its foot.
    dl->AddRectFilled(P(0.385f, 0.86f), P(0.43f, 0.95f), tyre, h * 0.01f);
    dl->AddRectFilled(P(0.57f, 0.86f), P(0.615f, 0.95f), tyre, h * 0.01f);
    dl->AddRectFilled(P(0.41f, 0.66f), P(0.59f, 0.76f), Tinted(0.55f, 0.08f, 0.1f, t), h * 0.04f);
    dl->AddRectFilled(P(0.43f, 0.675f), P(0.57f, 0.745f), Tinted(0.25f, 0.35f, 0.5f, t), h * 0.025f);
    dl->AddRectFilled(P(0.37f, 0.74f), P(0.63f, 0.9f), Tinted(0.86f, 0.14f, 0.16f, t), h * 0.03f);
    dl->AddRectFilled(P(0.385f, 0.77f), P(0.44f, 0.8f), Tinted(1.0f, 0.3f, 0.2f, t), h * 0.01f);
    dl->AddRectFilled(P(0.56f, 0.77f), P(0.615f, 0.8f), Tinted(1.0f, 0.3f, 0.2f, t), h * 0.01f);
    dl->AddRectFilled(P(0.47f, 0.83f), P(0.53f, 0.87f), Tinted(0.95f, 0.95f, 0.9f, t), h * 0.005f);
    // The police behind the viewer: red and blue glows in the bottom corners.
    for (int i = 0; i < 4; ++i) {
        // Four discs per corner, shrinking from 0.34 to 0.13 of the height while their alpha rises
        // from 0.12 to 0.48. They overlap, so the light builds up towards the corner.
        float r = h * (0.34f - 0.07f * static_cast<float>(i)), a = 0.12f + 0.12f * static_cast<float>(i);
        dl->AddCircleFilled(P(0, 1), r, Tinted(1.0f, 0.1f, 0.1f, t, a), 40);
        dl->AddCircleFilled(P(1, 1), r, Tinted(0.15f, 0.35f, 1.0f, t, a), 40);
    }
    dl->PopClipRect();
    // Drawn once the clip is gone, so the poster's own rectangle does not trim the outer part of
    // the frame.
    dl->AddRect(min, max, Tinted(1, 1, 1, t, 0.25f), 0, 0, 2);
}
}  // namespace

// Never less than 1, so lines of a very small icon remain visible: 0.3 becomes 1, and 2.4 becomes
// 2.
float WholePixels(float width) { return std::max(1.0f, std::round(width)); }

ImU32 ToImColor(const engine::Color& c, float alphaScale) {
    // Alpha is clamped after scaling, so an alpha of 2 with a scale of 0.25 gives 0.5, not 0.25.
    auto f = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return ImGui::ColorConvertFloat4ToU32(ImVec4(f(c.r), f(c.g), f(c.b), f(c.a * alphaScale)));
}

// The a argument is the shape's own opacity, multiplied by the tint's. An opaque white tint leaves
// the colour as it is, and a shape drawn in white takes on the tint's colour exactly.
ImU32 Tinted(float r, float g, float b, const engine::Color& tint, float a) {
    return ToImColor({r * tint.r, g * tint.g, b * tint.b, a * tint.a});
}

bool IsKnownSprite(const std::string& name) {
    static const char* const kNames[] = {"coin",      "star",    "star_empty", "lock",     "wheel",
                                         "arrow_left", "arrow_right", "pedal_gas", "pedal_brake", "nitro",
                                         "handbrake", "gear_up", "gear_down",  "pause",    "view",
                                         "reset",     "tune",    "key",        "map_arrow", "police",
                                         "fuel_can",  "ad_poster", "vignette", "speed_lines"};
    return IsModePicture(name) ||
           std::find_if(std::begin(kNames), std::end(kNames), [&](const char* n) { return name == n; }) !=
               std::end(kNames);
}

bool DrawSprite(ImDrawList* dl, const std::string& name, ImVec2 min, ImVec2 max, const engine::Color& tint,
                float angleDegrees) {
    if (name == "ad_poster") {  // fills its box, whatever its shape
        Poster(dl, min, max, tint);
        return true;
    }
    if (name == "vignette") {  // the whole screen's edges
        Vignette(dl, min, max, tint);
        return true;
    }
    if (name == "speed_lines") {  // the turn is how far the streaks have run
        SpeedLines(dl, min, max, tint, angleDegrees / 360);
        return true;
    }
    if (DrawModePicture(dl, name, min, max, tint)) return true;  // these fill their box too
    Box b = Fit(min, max);
    if (b.s <= 0) return true;
    float angle = angleDegrees * kPi / 180;
    if (name == "coin") Coin(dl, b, tint);
    else if (name == "star") Star(dl, b, tint, true);
    else if (name == "star_empty") Star(dl, b, tint, false);
    else if (name == "lock") Lock(dl, b, tint);
    else if (name == "wheel") Wheel(dl, b, tint, angle);
    else if (name == "arrow_left") Arrow(dl, b, tint, -1);
    else if (name == "arrow_right") Arrow(dl, b, tint, 1);
    else if (name == "pedal_gas") Pedal(dl, b, tint, 0.45f, 0.45f, 0.85f, 0.35f);
    else if (name == "pedal_brake") Pedal(dl, b, tint, 0.75f, 0.9f, 0.3f, 0.25f);
    else if (name == "nitro") Nitro(dl, b, tint);
    else if (name == "handbrake") Handbrake(dl, b, tint);
    else if (name == "gear_up") Chevron(dl, b, tint, -1);
    else if (name == "gear_down") Chevron(dl, b, tint, 1);
    else if (name == "pause") Pause(dl, b, tint);
    else if (name == "view") View(dl, b, tint);
    else if (name == "reset") Reset(dl, b, tint);
    else if (name == "tune") Tune(dl, b, tint);
    else if (name == "key") Key(dl, b, tint);
    else if (name == "map_arrow") MapArrow(dl, b, tint, angle);
    else if (name == "police") PoliceBadge(dl, b, tint);
    else if (name == "fuel_can") FuelCan(dl, b, tint);
    else return false;
    return true;
}

}  // namespace backends
