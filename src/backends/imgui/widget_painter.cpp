#include "backends/imgui/widget_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <unordered_map>

#include "backends/imgui/sprite_painter.h"
#include "backends/imgui/text_layout.h"
#include "backends/imgui/ui_fonts.h"
#include "backends/sdl/pointer_router.h"
#include "backends/sdl/widget_order.h"
#include "engine/anim/panel_intro.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/counting_number.h"
#include "engine/ui/map_view.h"
#include "engine/ui/progress_ring.h"
#include "engine/ui/touch_controls.h"

namespace backends {
namespace {
struct Rect {
    ImVec2 min, max;
    float w() const { return max.x - min.x; }
    float h() const { return max.y - min.y; }
};

// Mapping both corners gives window points, the unit the painters below work in; sizes given in
// canvas units must be multiplied by layout.scale.
Rect ToWindow(const PaintContext& ctx, const engine::Widget& w) {
    engine::UiRect r = ctx.layout.Place(w);
    CanvasPoint a = ctx.layout.ToWindow({r.x, r.y});
    CanvasPoint b = ctx.layout.ToWindow({r.x + r.width, r.y + r.height});
    return {{a.x, a.y}, {b.x, b.y}};
}

// Never more than half the shorter side, so corners cannot overlap: at scale 2 the limit is 28,
// but a strip 30 high gets 15 and so has fully round ends.
float Rounding(const Rect& r, float scale) { return std::min({r.w() * 0.5f, r.h() * 0.5f, 14.0f * scale}); }

// k below 1 darkens and above 1 brightens; alpha stays as it was.
engine::Color Shaded(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The greyed look of a control the player cannot use now.
engine::Color Disabled(engine::Color c) {
    // The plain mean of the channels: an opaque (0.9, 0.6, 0.3) has a grey of 0.6 and comes out as
    // 0.48 in each channel with alpha 0.55.
    float grey = (c.r + c.g + c.b) / 3;
    return {grey * 0.8f, grey * 0.8f, grey * 0.8f, c.a * 0.55f};
}

void Label(const PaintContext& ctx, const Rect& r, const std::string& text, float canvasSize, bool bold,
           engine::Color colour, engine::TextAlign align, bool wrap, float outline = 0) {
    if (text.empty() || colour.a <= 0) return;
    // The face is picked by canvas size, as UiFonts expects, but drawn at the scaled size below.
    ImFont* font = ctx.fonts->Pick(canvasSize, bold);
    float size = canvasSize * ctx.layout.scale;
    // Held to at least 1 because BreakText takes a width of 0 as "do not wrap", which a box
    // without width must not trigger.
    TextBlock block = BreakText(*font, size, text, wrap ? std::max(r.w(), 1.0f) : 0.0f);
    // A block taller than its box spills over equally above and below.
    float top = r.min.y + (r.h() - block.height) * 0.5f;
    float o = std::max(1.0f, outline * ctx.layout.scale), off = std::max(1.0f, size * 0.05f);
    // Rim and shadow take their alpha from the text colour, so they fade along with it.
    ImU32 rim = ToImColor({0.02f, 0.02f, 0.04f, 1}, colour.a * 0.95f);
    ImU32 shadow = ToImColor({0, 0, 0, 1}, colour.a * 0.45f);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const char* line = block.lines[i].c_str();
        float x = r.min.x;
        if (align == engine::TextAlign::Center) x = r.min.x + (r.w() - block.widths[i]) * 0.5f;
        else if (align == engine::TextAlign::Right) x = r.max.x - block.widths[i];
        ImVec2 at{x, top + block.lineHeight * static_cast<float>(i)};
        if (outline > 0) {
            // A dark rim all round: legible over sky, asphalt and buildings alike.
            for (int k = 0; k < 12; ++k) {
                // Twelve copies, 30 degrees apart on a circle of radius o, merge into one outline.
                float a = static_cast<float>(k) * 6.2831853f / 12;
                ctx.drawList->AddText(font, size, {at.x + o * std::cos(a), at.y + o * std::sin(a)}, rim, line);
            }
        }
        // A soft drop shadow keeps light text readable over a bright sky.
        ctx.drawList->AddText(font, size, {at.x + off, at.y + off}, shadow, line);
        // Drawn last so that the text lies over its own rim and shadow.
        ctx.drawList->AddText(font, size, at, ToImColor(colour), line);
    }
}

void WarnUnknownSprite(const std::string& name) {
    static std::set<std::string> told;
    // insert reports true only for a new name, so a missing picture is logged once and not on
    // every frame.
    if (told.insert(name).second) engine::Log::Warning("no picture named \"" + name + "\"; drawing a plain fill");
}

// A backdrop or strip running from one window edge to the other has square ends.
bool EdgeToEdge(const engine::UiRect& placed, const engine::CanvasFrame& f) {
    // Judged on the canvas, before scaling. Spanning one axis is enough, so a full-width strip
    // counts whatever its height.
    return (placed.x <= 0 && placed.x + placed.width >= f.width) || (placed.y <= 0 && placed.y + placed.height >= f.height);
}

// ImGui's OpenGL backend uses the texture's number itself as the ID; it is widened to pointer size
// before the cast.
ImTextureID AsTextureId(unsigned tex) { return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(tex)); }

void PaintImage(const PaintContext& ctx, const engine::Image& img) {
    Rect r = ToWindow(ctx, img);
    bool rounded = img.roundCorners && !EdgeToEdge(ctx.layout.Place(img), ctx.layout.frame);
    float fill = std::clamp(img.fillAmount, 0.0f, 1.0f);
    // Leaves before the clip rect is pushed, so push and pop stay paired. The clip below cuts a
    // bar 200 wide with a fill of 0.25 at 50.
    if (fill <= 0 || img.color.a <= 0) return;
    ImDrawList* dl = ctx.drawList;
    // Bars show the share from the left: clip, so rounded ends keep their shape.
    dl->PushClipRect(r.min, {r.min.x + r.w() * fill, r.max.y}, true);
    const std::string& sprite = img.sprite;
    if (auto camera = CameraImageName(sprite)) {
        // 0 stands for no texture, whether the lookup is not set or has none to give; a dark fill
        // then takes the image's place.
        unsigned tex = ctx.cameraTexture ? ctx.cameraTexture(*camera) : 0;
        if (tex) {
            // Camera textures have their first row at the bottom.
            dl->AddImage(AsTextureId(tex), r.min, r.max, {0, 1}, {1, 0}, ToImColor(img.color));
        } else {
            dl->AddRectFilled(r.min, r.max, ToImColor({0.1f, 0.1f, 0.12f, img.color.a}));
        }
    } else if (sprite.empty() || !DrawSprite(dl, sprite, r.min, r.max, img.color, img.angleDegrees)) {
        // An empty name is an ordinary plain fill; only a name that DrawSprite refused gets a
        // warning.
        if (!sprite.empty()) WarnUnknownSprite(sprite);
        dl->AddRectFilled(r.min, r.max, ToImColor(img.color), rounded ? Rounding(r, ctx.layout.scale) : 0);
    }
    dl->PopClipRect();
}

// What a read-out shows this frame: counting read-outs move toward their text.
std::string Shown(const engine::Text& t) {
    struct Counter {
        engine::CountingNumber number;
        unsigned showAtOnce = 0;
    };
    static std::unordered_map<const engine::Text*, Counter> counters;
    std::string text = t.shownAs ? t.shownAs(t.text) : t.text;
    if (!t.countsUp) return text;
    if (counters.size() > 256) counters.clear();  // read-outs of scenes long gone
    Counter& c = counters[&t];
    if (c.showAtOnce != t.showAtOnce) c = {{}, t.showAtOnce};  // a fresh counter shows its first value at once
    return c.number.Step(text, engine::Time::unscaledDeltaTime());  // the game's real time, like the intros
}

void PaintText(const PaintContext& ctx, const engine::Text& t) {
    // Wrapped, and bold from 40 units up, as LabelOf reports for a Text. Change both together, or
    // the tests measure other lines than those drawn.
    Label(ctx, ToWindow(ctx, t), Shown(t), t.fontSize, t.fontSize >= 40, t.color, t.align, true, t.outline);
}

// A pressed control sinks a little into the screen.
Rect Pressed(const Rect& r) {
    // Taken from the shorter side and applied to all four edges: a 100 by 50 button moves in by 2
    // points on each.
    float k = std::min(r.w(), r.h()) * 0.04f;
    return {{r.min.x + k, r.min.y + k}, {r.max.x - k, r.max.y - k}};
}

ImVec2 Centre(const Rect& r) { return {(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f}; }

// The square in the middle of a control that its picture fills.
Rect IconBox(const Rect& r, float share) {
    // This is half the square's side: a share of 0.62 in a 100 by 50 control gives 15.5, so a
    // picture 31 wide.
    float side = std::min(r.w(), r.h()) * share * 0.5f;
    ImVec2 c = Centre(r);
    return {{c.x - side, c.y - side}, {c.x + side, c.y + side}};
}

void PaintButton(const PaintContext& ctx, const engine::Button& b) {
    Rect r = ToWindow(ctx, b);
    engine::Color fill = b.color, text = b.labelColor;
    // Tested before the pointer, so a disabled button does not look pressed while a finger rests
    // on it.
    if (!b.interactable) {
        fill = Disabled(fill);
        text = Disabled(text);
    } else if (ctx.pointers && ctx.pointers->IsPressed(&b)) {
        fill = Shaded(fill, 0.7f);
        // Shrunk before rounding, rim and icon are worked out, so the whole button sinks together.
        r = Pressed(r);
    }
    float round = Rounding(r, ctx.layout.scale);
    ctx.drawList->AddRectFilled(r.min, r.max, ToImColor(fill), round);
    ctx.drawList->AddRect(r.min, r.max, ToImColor({1, 1, 1, 0.18f * fill.a}), round, 0, 2.0f);
    if (!b.sprite.empty()) {
        Rect icon = IconBox(r, 0.62f);
        // The label colour tints the picture, which is how it turns grey with a disabled button.
        if (!DrawSprite(ctx.drawList, b.sprite, icon.min, icon.max, text)) WarnUnknownSprite(b.sprite);
        return;
    }
    Label(ctx, r, b.label, b.fontSize, true, text, engine::TextAlign::Center, false);
}

// One segment of a row of choices: the row's outer corners are round, the one on is lit.
void PaintSegment(const PaintContext& ctx, const engine::Toggle& t, const Rect& r) {
    // None has to be said outright, since ImGui reads corner flags of 0 as "round them all".
    // Segments in the middle of a row keep it.
    ImDrawFlags corners = ImDrawFlags_RoundCornersNone;
    if (t.group && !t.group->toggles().empty()) {
        const auto& row = t.group->toggles();
        // Two separate tests, so a toggle alone in its group is both first and last and gets all
        // its corners round.
        if (row.front() == &t) corners |= ImDrawFlags_RoundCornersLeft;
        if (row.back() == &t) corners |= ImDrawFlags_RoundCornersRight;
    } else {
        corners = ImDrawFlags_RoundCornersAll;
    }
    engine::Color lit = engine::Color::Rgb(255, 190, 40), dark{0.1f, 0.1f, 0.12f, 0.85f};
    engine::Color fill = t.isOn() ? lit : dark;
    engine::Color text = t.isOn() ? engine::Color::Rgb(20, 20, 24) : engine::Color::White();
    if (!t.interactable) fill = Disabled(fill), text = Disabled(text);
    float round = Rounding(r, ctx.layout.scale);
    ctx.drawList->AddRectFilled(r.min, r.max, ToImColor(fill), round, corners);
    ctx.drawList->AddRect(r.min, r.max, ToImColor({1, 1, 1, 0.35f}), round, corners, 2.0f);
    Label(ctx, r, t.label, 24, true, text, engine::TextAlign::Center, false);
}

void PaintToggle(const PaintContext& ctx, const engine::Toggle& t) {
    Rect r = ToWindow(ctx, t);
    if (t.segment) return PaintSegment(ctx, t, r);
    // The box, its margin and the label's start must match LabelOf, which gives the layout tests
    // the same geometry.
    float box = std::min(r.h(), r.w()) * 0.7f;
    float margin = (r.h() - box) * 0.5f;
    engine::Color frame{1, 1, 1, 0.9f}, tick = engine::Color::Rgb(255, 190, 40), text = engine::Color::White();
    if (!t.interactable) frame = Disabled(frame), tick = Disabled(tick), text = Disabled(text);
    // Without a label the box sits in the middle of the width; with one it keeps to the left to
    // leave room for the text.
    ImVec2 bmin = t.label.empty() ? ImVec2{r.min.x + (r.w() - box) * 0.5f, r.min.y + margin}
                                  : ImVec2{r.min.x + margin, r.min.y + margin};
    ImVec2 bmax{bmin.x + box, bmin.y + box};
    ctx.drawList->AddRectFilled(bmin, bmax, ToImColor({0.1f, 0.1f, 0.12f, 0.8f}), box * 0.2f);
    ctx.drawList->AddRect(bmin, bmax, ToImColor(frame), box * 0.2f, 0, WholePixels(std::max(1.5f, box * 0.08f)));
    if (t.isOn()) {
        float p = box * 0.22f;
        ctx.drawList->AddRectFilled({bmin.x + p, bmin.y + p}, {bmax.x - p, bmax.y - p}, ToImColor(tick), box * 0.12f);
    }
    if (!t.label.empty())
        Label(ctx, {{bmax.x + margin, r.min.y}, r.max}, t.label, 24, false, text, engine::TextAlign::Left, false);
}

// A read-out bar: the share of the range filled, no knob.
void PaintBar(const PaintContext& ctx, const engine::Slider& s, const Rect& r) {
    float round = r.h() * 0.5f;
    float end = r.min.x + r.w() * std::clamp(s.normalizedValue(), 0.0f, 1.0f);
    ctx.drawList->AddRectFilled(r.min, r.max, ToImColor({1, 1, 1, 0.12f}), round);
    // A share less than about one point wide is left out, so an empty bar shows only its track.
    if (end > r.min.x + 1) ctx.drawList->AddRectFilled(r.min, {end, r.max.y}, ToImColor(s.fillColor), round);
}

void PaintSlider(const PaintContext& ctx, const engine::Slider& s) {
    Rect r = ToWindow(ctx, s);
    if (s.bar) return PaintBar(ctx, s, r);
    float cy = (r.min.y + r.max.y) * 0.5f, half = std::max(2.0f, r.h() * 0.14f);
    // The knob's centre runs the full width, so at either end half the knob reaches past the rect.
    float knobX = r.min.x + r.w() * std::clamp(s.normalizedValue(), 0.0f, 1.0f);
    engine::Color fill = s.interactable ? s.fillColor : Disabled(s.fillColor);
    ctx.drawList->AddRectFilled({r.min.x, cy - half}, {r.max.x, cy + half}, ToImColor({0.1f, 0.1f, 0.12f, 0.85f}), half);
    ctx.drawList->AddRectFilled({r.min.x, cy - half}, {knobX, cy + half}, ToImColor(fill), half);
    // The first term serves thin sliders, whose track is held at its minimum: a height of 10 gives
    // a radius of 4.4 and not 3.6, while a height of 50 gives 18.
    float knob = std::max(half * 2.2f, r.h() * 0.36f);
    ctx.drawList->AddCircleFilled({knobX, cy}, knob, ToImColor(s.interactable ? engine::Color::White()
                                                                             : Disabled(engine::Color::White())), 24);
}

// A level shown up the right-hand side of a control: bright while there is some.
void PaintGauge(const PaintContext& ctx, const Rect& r, float level) {
    // In a 100 by 100 control the pad is 10 and the strip 9 wide, so it runs from 81 to 90 across
    // and from 10 to 90 down.
    float pad = std::min(r.w(), r.h()) * 0.1f, width = std::max(4.0f, r.w() * 0.09f);
    ImVec2 lo{r.max.x - pad - width, r.min.y + pad}, hi{r.max.x - pad, r.max.y - pad};
    ctx.drawList->AddRectFilled(lo, hi, ToImColor({0, 0, 0, 0.6f}), width * 0.5f);
    float share = std::clamp(level, 0.0f, 1.0f);
    // The dark track is already drawn, so an empty gauge still shows where the level would be.
    if (share <= 0) return;
    // y grows downward, so the level is taken off the bottom edge: in that strip a level of 0.5
    // starts at 50.
    ImVec2 top{lo.x, hi.y - (hi.y - lo.y) * share};
    engine::Color fill = share >= 1 ? engine::Color::Rgb(90, 220, 255) : engine::Color::Rgb(60, 150, 255);
    ctx.drawList->AddRectFilled(top, hi, ToImColor(fill), width * 0.5f);
}

void PaintHoldButton(const PaintContext& ctx, const engine::HoldButton& h) {
    Rect r = ToWindow(ctx, h);
    engine::Color fill = h.pressed ? Shaded(h.color, 1.6f) : h.color;
    if (h.pressed) {
        fill.a = std::min(1.0f, fill.a + 0.2f);
        r = Pressed(r);
    }
    // Nearly square controls become discs: 100 by 90 differs by 10, under the limit of 15, while
    // 100 by 80 stays a rounded rectangle. The disc's size comes from the width.
    bool round = std::abs(r.w() - r.h()) < 0.15f * std::max(r.w(), r.h());
    ImVec2 c = Centre(r);
    float rounding = Rounding(r, ctx.layout.scale);
    if (round) ctx.drawList->AddCircleFilled(c, r.w() * 0.5f, ToImColor(fill), 40);
    else ctx.drawList->AddRectFilled(r.min, r.max, ToImColor(fill), rounding);
    // A light rim shows the control's edge over a dark road.
    engine::Color rim{1, 1, 1, h.pressed ? 0.7f : 0.25f};
    // The line is 2 wide and centred on its radius, so taking 1 off keeps it inside the disc.
    if (round) ctx.drawList->AddCircle(c, r.w() * 0.5f - 1, ToImColor(rim), 40, 2);
    else ctx.drawList->AddRect(r.min, r.max, ToImColor(rim), rounding, 0, 2);
    if (!h.sprite.empty()) {
        Rect icon = IconBox(r, 0.68f);
        engine::Color tint = h.pressed ? engine::Color::White() : engine::Color{0.9f, 0.9f, 0.9f, 0.9f};
        if (h.gauge >= 0 && h.gauge <= 0.02f) tint.a *= 0.45f;  // an empty bottle does nothing
        if (!DrawSprite(ctx.drawList, h.sprite, icon.min, icon.max, tint)) WarnUnknownSprite(h.sprite);
    }
    // A negative gauge means the control has none; 0 is a real level, so it still gets its track.
    if (h.gauge >= 0) PaintGauge(ctx, r, h.gauge);
    if (h.sprite.empty()) Label(ctx, r, h.label, 22, true, engine::Color::White(), engine::TextAlign::Center, false);
}

void PaintMapView(const PaintContext& ctx, const engine::MapView& m) {
    Rect r = ToWindow(ctx, m);
    ImDrawList* dl = ctx.drawList;
    // Without a picture or a lookup the texture is 0 and the view gets a plain green ground, with
    // its markers still drawn.
    unsigned tex = m.picture && ctx.pictureTexture ? ctx.pictureTexture(m.picture) : 0;
    if (tex) {
        // The picture covers the whole view (its edge colour runs on past its border),
        // so nothing is drawn under it: every pixel the widgets blend costs.
        float u0, v0, u1, v1;
        m.PictureWindow(u0, v0, u1, v1);
        dl->AddImage(AsTextureId(tex), r.min, r.max, {u0, v0}, {u1, v1});
    } else {
        dl->AddRectFilled(r.min, r.max, ToImColor(engine::Color::Rgb(32, 48, 38)));
    }
    // Markers near the border are cut off at it and do not spill over the widgets around the map.
    dl->PushClipRect(r.min, r.max, true);
    for (const engine::MapMarker& marker : m.markers) {
        engine::MarkerPlacement p = m.Place(marker);
        if (!p.shown) continue;
        float half = marker.size * 0.5f * ctx.layout.scale;
        // u and v are shares of the view: a u of 0.25 in a view 200 wide lands 50 from its left
        // edge.
        ImVec2 at{r.min.x + p.u * r.w(), r.min.y + p.v * r.h()};
        std::string sprite = marker.sprite;
        engine::Color tint = marker.color;
        if (p.onEdge) {
            tint = marker.edgeColor;
            // Off the map: an arrow just inside the border, pointing the way.
            sprite = "map_arrow";
            // Shrunk before the clamp, which uses it to keep the whole arrow inside: at scale 1 a
            // marker of size 20 has a half of 8 and stays 8 from each edge. std::clamp needs a
            // view at least one arrow wide and high.
            half *= 0.8f;
            at.x = std::clamp(at.x, r.min.x + half, r.max.x - half);
            at.y = std::clamp(at.y, r.min.y + half, r.max.y - half);
        }
        if (!DrawSprite(dl, sprite, {at.x - half, at.y - half}, {at.x + half, at.y + half}, tint, p.angleDegrees))
            WarnUnknownSprite(sprite);
    }
    dl->PopClipRect();
}

void PaintRing(const PaintContext& ctx, const engine::ProgressRing& ring) {
    Rect r = ToWindow(ctx, ring);
    ImVec2 c = Centre(r);
    // A radius of 50 gives a width of 8; the stroke is centred at 46 and covers 42 to 50, flush
    // with the disc's edge.
    float radius = std::min(r.w(), r.h()) * 0.5f, width = std::max(3.0f, radius * 0.16f);
    ctx.drawList->AddCircleFilled(c, radius, ToImColor({0, 0, 0, 0.7f}), 40);
    ctx.drawList->AddCircle(c, radius - width * 0.5f, ToImColor({1, 1, 1, 0.15f}), 40, WholePixels(width));
    float share = std::clamp(ring.share, 0.0f, 1.0f);
    if (share > 0) {
        // A quarter turn back from the right is the top, and with y growing downward larger angles
        // run clockwise. A share of 0.25 ends at the right-hand side.
        const float top = -1.5707963f;
        ctx.drawList->PathArcTo(c, radius - width * 0.5f, top, top + share * 6.2831853f, 40);
        ctx.drawList->PathStroke(ToImColor(ring.color), 0, WholePixels(width));
    }
    // The text size comes from the canvas rect and not from r, because Label applies the scale
    // itself; using r would scale it twice.
    Label(ctx, r, ring.centre, ring.rect.height * 0.42f, true, engine::Color::White(), engine::TextAlign::Center,
          false);
}

void PaintWheel(const PaintContext& ctx, const engine::SteeringWheelControl& w) {
    Rect r = ToWindow(ctx, w);
    engine::Color tint = w.held ? engine::Color::White() : engine::Color{0.92f, 0.92f, 0.92f, 0.85f};
    // steer is a share of full lock, so 0.5 turns the picture by half of kWheelLockDegrees.
    DrawSprite(ctx.drawList, "wheel", r.min, r.max, tint, w.steer * PointerRouter::kWheelLockDegrees);
}

// A screen coming in: what was just drawn for the widget fades and sits lower.
void ApplyIntro(const PaintContext& ctx, const engine::PanelIntro& intro, int firstVertex) {
    ImDrawList* dl = ctx.drawList;
    float alpha = intro.Opacity(), drop = intro.Offset() * ctx.layout.scale;
    // Works on finished vertices, so no painter needs to know about intros; text, shapes and
    // pictures all move and fade alike.
    for (int i = firstVertex; i < dl->VtxBuffer.Size; ++i) {
        ImDrawVert& v = dl->VtxBuffer[i];
        v.pos.y += drop;
        // Scales the alpha already there, so see-through parts keep their proportion: 200 at an
        // opacity of 0.5 becomes 100. The colour bits are left alone.
        ImU32 a = static_cast<ImU32>(static_cast<float>((v.col >> IM_COL32_A_SHIFT) & 0xFF) * alpha);
        v.col = (v.col & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
    }
}

void PaintWidget(const PaintContext& ctx, engine::Widget* w) {
    // The first match wins, so a class derived from one of these must be tested before its base. A
    // widget of another type draws nothing.
    if (auto* img = dynamic_cast<engine::Image*>(w)) PaintImage(ctx, *img);
    else if (auto* t = dynamic_cast<engine::Text*>(w)) PaintText(ctx, *t);
    else if (auto* b = dynamic_cast<engine::Button*>(w)) PaintButton(ctx, *b);
    else if (auto* tg = dynamic_cast<engine::Toggle*>(w)) PaintToggle(ctx, *tg);
    else if (auto* s = dynamic_cast<engine::Slider*>(w)) PaintSlider(ctx, *s);
    else if (auto* h = dynamic_cast<engine::HoldButton*>(w)) PaintHoldButton(ctx, *h);
    else if (auto* wh = dynamic_cast<engine::SteeringWheelControl*>(w)) PaintWheel(ctx, *wh);
    else if (auto* map = dynamic_cast<engine::MapView*>(w)) PaintMapView(ctx, *map);
    else if (auto* ring = dynamic_cast<engine::ProgressRing*>(w)) PaintRing(ctx, *ring);
}
}  // namespace

void PaintWidgets(const PaintContext& ctx, const std::vector<engine::Widget*>& widgets) {
    for (engine::Widget* w : widgets) {
        const engine::PanelIntro* intro = engine::IntroOf(w->gameObject());
        // Must be read before painting: it marks where this widget's vertices begin, and
        // ApplyIntro leaves those of earlier widgets untouched.
        int first = ctx.drawList->VtxBuffer.Size;
        PaintWidget(ctx, w);
        if (intro) ApplyIntro(ctx, *intro, first);
    }
}

}  // namespace backends
