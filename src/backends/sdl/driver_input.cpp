/*
 * Turns the state of keys and on-screen controls into one DriveIntent per source, merges them in
 * pairs and clamps the result for the vehicle. Gear changes must last a single frame, unlike the
 * held controls. The keyboard therefore remembers new presses until EndFrame, which has to come
 * after Intent, while OnScreenDriving compares with its previous Read and should be read once per
 * frame.
 */
#include "backends/sdl/driver_input.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/touch_controls.h"
#include "platform/driving_control_names.h"

namespace backends {

DriveIntent Combine(const DriveIntent& a, const DriveIntent& b) {
    DriveIntent r;
    r.throttle = std::max(a.throttle, b.throttle);
    r.brake = std::max(a.brake, b.brake);
    // Opposite directions cancel out. The clamp applies at each merge, so with three sources the
    // order can matter: 1, 1 and -1 give 0, but 1, -1 and 1 give 1.
    r.steer = std::clamp(a.steer + b.steer, -1.0f, 1.0f);
    r.handbrake = std::max(a.handbrake, b.handbrake);
    r.nitro = a.nitro || b.nitro;
    r.gearUp = a.gearUp || b.gearUp;
    r.gearDown = a.gearDown || b.gearDown;
    return r;
}

platform::VehicleInput ToVehicleInput(const DriveIntent& i) {
    platform::VehicleInput v;
    v.throttle = std::clamp(i.throttle, 0.0f, 1.0f);
    v.brake = std::clamp(i.brake, 0.0f, 1.0f);
    v.steer = std::clamp(i.steer, -1.0f, 1.0f);
    v.handbrake = std::clamp(i.handbrake, 0.0f, 1.0f);
    v.nitro = i.nitro;
    v.gearUp = i.gearUp;
    v.gearDown = i.gearDown;
    return v;
}

void KeyboardDriving::SetKey(DriveAction a, bool down) {
    int i = static_cast<int>(a);
    // Repeated down events for a held key are not new presses. A key pressed and released within
    // one frame still counts, since the release leaves wentDown_ set.
    if (down && !held_[i]) wentDown_[i] = true;
    held_[i] = down;
}

DriveIntent KeyboardDriving::Intent() const {
    auto held = [&](DriveAction a) { return held_[static_cast<int>(a)]; };
    DriveIntent r;
    r.throttle = held(DriveAction::Throttle) ? 1.0f : 0.0f;
    r.brake = held(DriveAction::Brake) ? 1.0f : 0.0f;
    r.steer = (held(DriveAction::SteerRight) ? 1.0f : 0.0f) - (held(DriveAction::SteerLeft) ? 1.0f : 0.0f);
    r.handbrake = held(DriveAction::Handbrake) ? 1.0f : 0.0f;
    r.nitro = held(DriveAction::Nitro);
    r.gearUp = wentDown_[static_cast<int>(DriveAction::GearUp)];
    r.gearDown = wentDown_[static_cast<int>(DriveAction::GearDown)];
    return r;
}

DriveIntent OnScreenDriving::Read(const DrivingControls& controls) {
    namespace names = platform::driving_controls;
    auto held = [&](const char* name) {
        // A hidden control counts as released even if its pressed flag is still set.
        for (auto* hb : controls.holds)
            if (hb->visible() && hb->gameObject().name() == name) return hb->pressed;
        return false;
    };
    DriveIntent r;
    r.throttle = held(names::kGasPedal) ? 1.0f : 0.0f;
    r.brake = held(names::kBrakePedal) ? 1.0f : 0.0f;
    r.steer = (held(names::kSteerRight) ? 1.0f : 0.0f) - (held(names::kSteerLeft) ? 1.0f : 0.0f);
    for (auto* wheel : controls.wheels)
        if (wheel->visible() && wheel->gameObject().name() == names::kSteeringWheel) {
            // The wheel adds to the steering buttons, and only the first visible one counts.
            r.steer = std::clamp(r.steer + wheel->steer, -1.0f, 1.0f);
            break;
        }
    r.handbrake = held(names::kHandbrake) ? 1.0f : 0.0f;
    r.nitro = held(names::kNitro);
    bool up = held(names::kGearUp), down = held(names::kGearDown);
    r.gearUp = up && !gearUpWas_;
    r.gearDown = down && !gearDownWas_;
    // Remembering the state makes a held gear button shift once, not on every frame.
    gearUpWas_ = up;
    gearDownWas_ = down;
    return r;
}

}  // namespace backends
