#pragma once
// Gamepads through the window library's controller mapping: right trigger throttle,
// left trigger brake, left stick steering, A nitro, B or X handbrake, shoulder
// buttons gear down and up, Start or Back pause (as the Escape key).
#include <map>

#include "backends/sdl/driver_input.h"

union SDL_Event;
struct _SDL_GameController;

namespace backends {

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads() { CloseAll(); }
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    void HandleEvent(const SDL_Event& e);
    DriveIntent Intent() const;
    // True once for each press of Start or Back since the last call.
    bool TakePausePress();
    void EndFrame() { gearUp_ = gearDown_ = false; }
    // Lets go of every pad; must run before the window library shuts down.
    void CloseAll();

private:
    std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
    bool pause_ = false, gearUp_ = false, gearDown_ = false;
};

}  // namespace backends
