#pragma once
// Steering by tilting the device, from its accelerometer where it has one. The device
// is held in landscape like a wheel: the share of gravity along its long side steers.
// In the browser the readings come from the page's motion events.
struct _SDL_Sensor;

namespace backends {

class TiltSteering {
public:
    // Full lock at this tilt, in degrees; smaller tilts steer proportionally.
    static constexpr float kFullLockDegrees = 35;
    static constexpr float kDeadZoneDegrees = 3;

    TiltSteering() = default;
    ~TiltSteering() { Close(); }
    TiltSteering(const TiltSteering&) = delete;
    TiltSteering& operator=(const TiltSteering&) = delete;

    // Opens the first accelerometer; false when there is none (desktops).
    bool Open();
    // Must run before the window library shuts down.
    void Close();
    bool available() const;
    float Steer() const;
    // Steering for a gravity reading along the device's long side (m/s^2).
    static float SteerForGravity(float alongLongSide);

private:
    _SDL_Sensor* sensor_ = nullptr;
};

}  // namespace backends
