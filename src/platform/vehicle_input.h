#pragma once
// The driver's inputs to the player vehicle for this frame. The window fills them from
// the keyboard, a gamepad and the on-screen controls, the script driver from its
// "hold" lines; the vehicle controller reads them every physics step.
namespace platform {

struct VehicleInput {
    float throttle = 0;   // 0..1
    float brake = 0;      // 0..1 (also reverse once stopped)
    float steer = 0;      // -1 left .. +1 right
    float handbrake = 0;  // 0..1
    bool nitro = false;
    bool gearUp = false;    // went down this frame (manual gearbox)
    bool gearDown = false;

    void Clear() { *this = VehicleInput{}; }
    // The one set of inputs the player vehicle reads.
    static VehicleInput& Current() {
        static VehicleInput input;
        return input;
    }
};

}  // namespace platform
