#pragma once
// Fingers and the mouse on the widget canvas. Several pointers can be down at once:
// each one presses the topmost interactive widget under it. Buttons and toggles act
// on release over the widget they were pressed on, sliders follow their pointer, hold
// buttons are pressed while any pointer rests on them (a finger may slide from the gas
// pedal onto the brake), and the steering wheel turns with the pointer that grabbed it.
#include <map>
#include <vector>

#include "backends/sdl/canvas_layout.h"
#include "engine/ui/widget.h"

namespace backends {

constexpr long kMousePointer = -1;

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    long id = kMousePointer;  // finger id, or kMousePointer
    CanvasPoint at;           // canvas units
};

class PointerRouter {
public:
    // Full turn of the wheel, either way, for full steering.
    static constexpr float kWheelLockDegrees = 120;
    // How fast a released wheel springs back to the centre (steer per second).
    static constexpr float kWheelReturnRate = 4;
    // The smallest area, in canvas units, a press on a control counts in...
    static constexpr float kMinimumTouchSize = 48;
    // ...and in the window's points (CSS px in the browser), where a small window scales
    // the canvas down: a thumb is no smaller on a phone.
    static constexpr float kThumbPoints = 44;

    // Where the widgets lie in the window now; presses arrive in the same canvas units.
    void SetLayout(const CanvasLayout& layout) { layout_ = layout; }
    const CanvasLayout& layout() const { return layout_; }
    // widgets: VisibleWidgetsInDrawOrder of this frame.
    void Handle(const PointerEvent& e, const std::vector<engine::Widget*>& widgets);
    // Sets every hold button's pressed and the wheels' steer from the pointers now down.
    void UpdateHeldControls(const std::vector<engine::Widget*>& widgets, float dt);
    void ReleaseAll() {
        pointers_.clear();
        freeDrag_ = {};
    }
    // How far pointers that went down on no control have moved since the last call:
    // drags across the open screen, which the game takes to swing the camera.
    CanvasPoint TakeFreeDrag() {
        CanvasPoint d = freeDrag_;
        freeDrag_ = {};
        return d;
    }
    size_t pointersDown() const { return pointers_.size(); }

    // The interactive widget a press at p reaches, or null when nothing takes it (an
    // image over the widgets behind blocks them; a label or icon passes to its parent).
    engine::Widget* TargetAt(CanvasPoint p, const std::vector<engine::Widget*>& widgets) const;
    // Where a press on the widget counts: its placed rect, grown to finger size for controls.
    engine::UiRect HitRect(const engine::Widget& w) const;
    // A pointer that pressed the widget rests on it: the pressed look for buttons.
    bool IsPressed(const engine::Widget* w) const;

private:
    struct Pointer {
        CanvasPoint at;
        engine::Widget* captured = nullptr;  // what the press landed on
        float wheelStartAngle = 0;
        float wheelStartSteer = 0;
        bool free = false;  // went down on no control
    };
    static bool Listed(const engine::Widget* w, const std::vector<engine::Widget*>& widgets);
    void Drag(Pointer& p, const std::vector<engine::Widget*>& widgets);

    std::map<long, Pointer> pointers_;
    CanvasLayout layout_;  // a 1280x720 window until told otherwise
    CanvasPoint freeDrag_;
};

}  // namespace backends
