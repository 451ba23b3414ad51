#include "backends/sdl/pointer_router.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/widget_order.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ui/touch_controls.h"

namespace backends {
namespace {
bool IsInteractive(const engine::Widget* w) {
    return dynamic_cast<const engine::Button*>(w) || dynamic_cast<const engine::Toggle*>(w) ||
           dynamic_cast<const engine::Slider*>(w) || dynamic_cast<const engine::HoldButton*>(w) ||
           dynamic_cast<const engine::SteeringWheelControl*>(w);
}

// Pictures block what lies beneath them unless they are see-through; text never does.
bool CatchesPresses(const engine::Widget* w) {
    if (dynamic_cast<const engine::Text*>(w)) return false;
    if (auto* img = dynamic_cast<const engine::Image*>(w)) return img->color.a > 0.02f;
    return true;
}

// The interactive widget on the object or its nearest ancestor.
engine::Widget* InteractiveOwner(engine::Widget* w, const std::vector<engine::Widget*>& widgets) {
    // Requires the owner to be in this frame's list too, so a label cannot pass its press to a
    // control that is not showing.
    for (engine::GameObject* o = &w->gameObject(); o; o = o->parent())
        for (auto& c : o->components())
            if (auto* iw = dynamic_cast<engine::Widget*>(c.get());
                iw && IsInteractive(iw) && std::find(widgets.begin(), widgets.end(), iw) != widgets.end())
                return iw;
    return nullptr;
}

// Clockwise angle of p round the centre of r, from straight up, in degrees.
float AngleAround(const engine::UiRect& r, CanvasPoint p) {
    float dx = p.x - (r.x + r.width * 0.5f), dy = p.y - (r.y + r.height * 0.5f);
    // Canvas y grows downwards, hence -dy: a point straight above gives 0, to the right 90, to the
    // left -90.
    return std::atan2(dx, -dy) * engine::kRadToDeg;
}

void SlideTo(engine::Slider& s, const engine::UiRect& placed, float x) {
    if (!s.interactable || placed.width <= 0) return;
    // Clamping holds the value at an end when the pointer runs past the track. On a track from 100
    // to 300, x 150 gives t 0.25, which is 2.5 for a range of 0 to 10.
    float t = std::clamp((x - placed.x) / placed.width, 0.0f, 1.0f);
    s.SetValue(s.minValue + t * (s.maxValue - s.minValue));
}
}  // namespace

// Compares addresses without reading the widget, so Drag and Up can ask about a capture that may
// have left the list.
bool PointerRouter::Listed(const engine::Widget* w, const std::vector<engine::Widget*>& widgets) {
    return w && std::find(widgets.begin(), widgets.end(), w) != widgets.end();
}

engine::UiRect PointerRouter::HitRect(const engine::Widget& w) const {
    engine::UiRect r = layout_.Place(w);
    if (!IsInteractive(&w)) return r;
    // Small controls still take a fingertip: at least kMinimumTouchSize round their
    // centre, and never less than a thumb in the window.
    const float least = std::max(kMinimumTouchSize, kThumbPoints / std::max(layout_.scale, 1e-3f));
    auto grow = [least](float& start, float& size) {
        if (size >= least) return;
        start -= (least - size) * 0.5f;
        size = least;
    };
    grow(r.x, r.width);
    grow(r.y, r.height);
    return r;
}

// The topmost widget that catches the press settles the result. If neither it nor an ancestor is
// interactive the answer is null, and nothing beneath is tried.
engine::Widget* PointerRouter::TargetAt(CanvasPoint p, const std::vector<engine::Widget*>& widgets) const {
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        engine::Widget* w = *it;
        if (!Contains(HitRect(*w), p.x, p.y) || !CatchesPresses(w)) continue;
        if (IsInteractive(w)) return w;
        return InteractiveOwner(w, widgets);
    }
    return nullptr;
}

bool PointerRouter::IsPressed(const engine::Widget* w) const {
    for (auto& [id, p] : pointers_)
        if (p.captured == w && Contains(HitRect(*w), p.at.x, p.at.y)) return true;
    return false;
}

void PointerRouter::Drag(Pointer& p, const std::vector<engine::Widget*>& widgets) {
    if (!Listed(p.captured, widgets)) return;
    if (auto* s = dynamic_cast<engine::Slider*>(p.captured)) SlideTo(*s, layout_.Place(*s), p.at.x);
    if (auto* wheel = dynamic_cast<engine::SteeringWheelControl*>(p.captured)) {
        float delta = AngleAround(layout_.Place(*wheel), p.at) - p.wheelStartAngle;
        delta = std::remainder(delta, 360.0f);  // the short way round
        // Steer is measured from the grab, not summed over moves, so rounding does not build up.
        // Grabbed at 170 degrees and now at -170, the raw -340 becomes 20, which adds 20 / 120 or
        // about 0.17.
        wheel->steer = std::clamp(p.wheelStartSteer + delta / kWheelLockDegrees, -1.0f, 1.0f);
    }
}

void PointerRouter::Handle(const PointerEvent& e, const std::vector<engine::Widget*>& widgets) {
    switch (e.kind) {
        case PointerEvent::Kind::Down: {
            Pointer p;
            p.at = e.at;
            p.captured = TargetAt(e.at, widgets);
            p.free = p.captured == nullptr;
            if (auto* wheel = dynamic_cast<engine::SteeringWheelControl*>(p.captured)) {
                // Recorded before the Drag below, so grabbing the wheel gives a delta of 0 and
                // does not jerk it; a slider does jump to the press.
                p.wheelStartAngle = AngleAround(layout_.Place(*wheel), e.at);
                p.wheelStartSteer = wheel->steer;
            }
            pointers_[e.id] = p;
            Drag(pointers_[e.id], widgets);
            break;
        }
        case PointerEvent::Kind::Move: {
            auto it = pointers_.find(e.id);
            // A mouse moving with no button down has no entry here.
            if (it == pointers_.end()) return;
            if (it->second.free) {
                // Must come before the stored position is updated, or the difference would be 0.
                freeDrag_.x += e.at.x - it->second.at.x;
                freeDrag_.y += e.at.y - it->second.at.y;
            }
            it->second.at = e.at;
            Drag(it->second, widgets);
            break;
        }
        case PointerEvent::Kind::Up: {
            auto it = pointers_.find(e.id);
            if (it == pointers_.end()) return;
            // Copied because erase destroys the entry the iterator points to.
            Pointer p = it->second;
            pointers_.erase(it);
            p.at = e.at;
            // Also ends here for a free pointer, since Listed is false for null.
            if (!Listed(p.captured, widgets) || TargetAt(e.at, widgets) != p.captured) return;
            if (auto* b = dynamic_cast<engine::Button*>(p.captured)) b->Click();
            else if (auto* t = dynamic_cast<engine::Toggle*>(p.captured)) t->Click();
            break;
        }
    }
}

void PointerRouter::UpdateHeldControls(const std::vector<engine::Widget*>& widgets, float dt) {
    // What each free finger rests on, found once for all the hold buttons.
    std::vector<engine::Widget*> restingOn;
    // Pointers that captured a slider, wheel, button or toggle are left out, so dragging one of
    // those across a pedal does not press it. Null results are harmless, as the search below looks
    // for real buttons.
    for (auto& [id, p] : pointers_)
        if (!p.captured || dynamic_cast<engine::HoldButton*>(p.captured)) restingOn.push_back(TargetAt(p.at, widgets));
    for (engine::Widget* w : widgets) {
        if (auto* hb = dynamic_cast<engine::HoldButton*>(w)) {
            hb->pressed = std::find(restingOn.begin(), restingOn.end(), hb) != restingOn.end();
        } else if (auto* wheel = dynamic_cast<engine::SteeringWheelControl*>(w)) {
            wheel->held = false;
            for (auto& [id, p] : pointers_)
                if (p.captured == wheel) wheel->held = true;
            if (!wheel->held) {
                // At a rate of 4, full lock takes a quarter of a second to centre. A negative dt
                // counts as 0, or it would push the wheel outwards.
                float back = kWheelReturnRate * std::max(dt, 0.0f);
                // Stopping at 0 from either side keeps a long frame from swinging the wheel past
                // the centre.
                wheel->steer = wheel->steer > 0 ? std::max(0.0f, wheel->steer - back)
                                                : std::min(0.0f, wheel->steer + back);
            }
        }
    }
}

}  // namespace backends
