#include "engine/ui/hud_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {
namespace {
constexpr float kEdge = 0.5f;  // canvas units two boxes may share without overlapping

bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.x >= outer.x - kEdge && inner.y >= outer.y - kEdge &&
           inner.x + inner.width <= outer.x + outer.width + kEdge &&
           inner.y + inner.height <= outer.y + outer.height + kEdge;
}

UiRect Union(const UiRect& a, const UiRect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

const GameObject* GroupOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->GetComponent<UiControl>()) return p;
    return nullptr;
}

// A label faded out between its plays, or with nothing to say, is not there.
const UiAnchor* AnchorOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* a = p->GetComponent<UiAnchor>()) return a;
    return nullptr;
}

// What a label covers of its box: its words, wrapped to the box's width, centred
// top to bottom as the painter sets them. The width of a letter is taken generously.
UiRect Ink(const Text& t, const UiRect& box) {
    const std::string shown = t.shownAs ? t.shownAs(t.text) : t.text;
    int letters = 0;
    for (unsigned char c : shown) letters += (c & 0xC0) != 0x80;
    float wide = letters * t.fontSize * 0.6f + 2 * t.outline;
    float lines = box.width > 0 ? std::max(1.0f, std::ceil(wide / box.width)) : 1.0f;
    float w = std::min(wide, box.width), h = lines * t.fontSize * 1.15f + 2 * t.outline;
    float x = t.align == TextAlign::Left    ? box.x
              : t.align == TextAlign::Right ? box.x + box.width - w
                                            : box.x + (box.width - w) * 0.5f;
    return {x, box.y + (box.height - h) * 0.5f, w, h};
}

// The widgets of the scene, kept until its structure changes, with what each frame
// asks of them found once: their kind, their group and the anchor they follow.
struct KeptWidget {
    const Widget* widget;
    const GameObject* object;
    const GameObject* group;
    const UiAnchor* anchor;
    const Text* text;
    const Image* image;
    // A label faded out between its plays, or with nothing to say, is not there.
    bool ReadsNothing() const {
        constexpr float kFaint = 0.05f;
        if (text) return text->text.empty() || text->color.a < kFaint;
        if (image) return image->color.a < kFaint || image->fillAmount <= 0;
        return false;
    }
};
const std::vector<KeptWidget>& AllWidgets(const Engine& engine) {
    static unsigned long stamp = 0;  // main thread only
    static const Engine* of = nullptr;
    static std::vector<KeptWidget> kept;
    if (stamp != engine.structureStamp() || of != &engine) {
        kept.clear();
        for (auto& o : engine.objects())
            for (auto& c : o->components())
                if (auto* w = dynamic_cast<const Widget*>(c.get()))
                    kept.push_back({w, o.get(), GroupOf(*o), AnchorOf(*o), dynamic_cast<const Text*>(w),
                                    dynamic_cast<const Image*>(w)});
        stamp = engine.structureStamp();
        of = &engine;
    }
    return kept;
}
}  // namespace

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.x + kEdge < b.x + b.width && b.x + kEdge < a.x + a.width && a.y + kEdge < b.y + b.height &&
           b.y + kEdge < a.y + a.height;
}

std::vector<ControlBox> FoldIntoControls(std::vector<ControlBox> parts) {
    std::vector<ControlBox> out;
    // Groups first, each one box.
    for (const ControlBox& p : parts) {
        if (!p.group) continue;
        auto same = std::find_if(out.begin(), out.end(), [&](const ControlBox& c) { return c.group == p.group; });
        if (same == out.end()) out.push_back(p);
        else same->rect = Union(same->rect, p.rect);
    }
    // Then the rest, the biggest first, so that a label finds its plate already there.
    std::vector<ControlBox> loose;
    for (ControlBox& p : parts)
        if (!p.group) loose.push_back(p);
    std::stable_sort(loose.begin(), loose.end(), [](const ControlBox& a, const ControlBox& b) {
        return a.rect.width * a.rect.height > b.rect.width * b.rect.height;
    });
    for (ControlBox& p : loose) {
        bool held = std::any_of(out.begin(), out.end(), [&](const ControlBox& c) { return Inside(p.rect, c.rect); });
        if (!held) out.push_back(p);
    }
    return out;
}

std::optional<std::string> FirstOverlap(const std::vector<ControlBox>& controls) {
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (Overlap(controls[i].rect, controls[j].rect))
                return std::string(controls[i].name) + " and " + std::string(controls[j].name);
    return std::nullopt;
}

std::vector<ControlBox> ShownControls(const Engine& engine) {
    const CanvasFrame& frame = engine.canvasFrame();
    std::vector<ControlBox> parts;
    for (const KeptWidget& k : AllWidgets(engine)) {
        if (k.object->destroyed() || !k.widget->visible() || k.ReadsNothing()) continue;
        const UiRect& design = k.widget->rect;
        if (design.width >= kCanvasWidth || design.height >= kCanvasHeight) continue;  // a backdrop
        UiRect at = Place(design, k.anchor ? k.anchor->anchoring : kCentre, frame);
        if (k.text) at = Ink(*k.text, at);
        parts.push_back({k.object->name(), at, k.group});
    }
    return FoldIntoControls(std::move(parts));
}

}  // namespace engine
