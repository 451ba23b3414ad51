/*
 * Keeps the connected controllers open and folds them into a single DriveIntent. HandleEvent adds
 * and drops pads and latches button presses, while Intent polls the axes and held buttons at the
 * moment of the call and adds the gear latches. Those latches last until EndFrame, so Intent has
 * to be read before it; the pause latch lasts until TakePausePress.
 */
#include "backends/sdl/gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace backends {
namespace {
constexpr float kStickDeadZone = 0.15f;

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // The raw value runs from -32768 to 32767, so full left lands a hair below -1; DeadZoned and
    // the clamps in Intent trim that.
    return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
}

float DeadZoned(float v) {
    float a = std::abs(v);
    if (a < kStickDeadZone) return 0;
    // Rescaled so that output starts from 0 at the edge of the dead zone instead of jumping to
    // 0.15: -0.575 gives 0.425 / 0.85, so -0.5.
    return std::copysign(std::min(1.0f, (a - kStickDeadZone) / (1 - kStickDeadZone)), v);
}
}  // namespace

void Gamepads::CloseAll() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    // Emptying the map makes a second call harmless, as when the destructor follows an explicit
    // CloseAll.
    pads_.clear();
}

void Gamepads::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device, which is a device index; for a removed one it is the instance id,
        // the key of pads_.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
            int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (pads_.count(id)) {
                // Opening a pad that is already open adds a reference, so this gives back the
                // extra one and keeps the stored handle.
                SDL_GameControllerClose(pad);
                return;
            }
            pads_[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            engine::Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
        }
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto it = pads_.find(e.cdevice.which);
        if (it != pads_.end()) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
        }
    } else if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        switch (e.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_START:
            case SDL_CONTROLLER_BUTTON_BACK: pause_ = true; break;
            case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: gearUp_ = true; break;
            case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: gearDown_ = true; break;
            default: break;
        }
    }
}

DriveIntent Gamepads::Intent() const {
    DriveIntent r;
    for (auto& [id, pad] : pads_) {
        DriveIntent p;
        p.throttle = std::clamp(Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0.0f, 1.0f);
        p.brake = std::clamp(Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0.0f, 1.0f);
        p.steer = DeadZoned(Axis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        bool handbrake = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_B) ||
                         SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_X);
        p.handbrake = handbrake ? 1.0f : 0.0f;
        p.nitro = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A) != 0;
        r = Combine(r, p);
    }
    // The latch counts a shoulder press even if the button was let go before this call.
    r.gearUp = r.gearUp || gearUp_;
    r.gearDown = r.gearDown || gearDown_;
    return r;
}

bool Gamepads::TakePausePress() {
    bool p = pause_;
    pause_ = false;
    return p;
}

}  // namespace backends
