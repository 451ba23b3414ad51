#pragma once
// Gathers what the driver asks of the car this frame from every source at once:
// keyboard, gamepad, tilt and the on-screen controls. Pedals take the strongest
// source, steering adds up (clamped), buttons are held while any source holds them.
#include <array>

#include "backends/sdl/control_bindings.h"
#include "platform/vehicle_input.h"

#include "backends/sdl/widget_order.h"

namespace backends {

struct DriveIntent {
    float throttle = 0, brake = 0, steer = 0, handbrake = 0;
    bool nitro = false, gearUp = false, gearDown = false;  // gears: went down this frame
};

DriveIntent Combine(const DriveIntent& a, const DriveIntent& b);
platform::VehicleInput ToVehicleInput(const DriveIntent& i);

// The keyboard's driving keys as the bindings map them.
class KeyboardDriving {
public:
    void SetKey(DriveAction a, bool down);
    void ReleaseAll() { held_ = {}; wentDown_ = {}; }
    DriveIntent Intent() const;
    void EndFrame() { wentDown_ = {}; }

private:
    std::array<bool, kDriveActionCount> held_{};
    std::array<bool, kDriveActionCount> wentDown_{};
};

// The on-screen controls found by their object names (platform/driving_control_names.h).
class OnScreenDriving {
public:
    DriveIntent Read(const DrivingControls& controls);

private:
    bool gearUpWas_ = false, gearDownWas_ = false;
};

}  // namespace backends
