#include "backends/sdl/tilt_steering.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace backends {

float TiltSteering::SteerForGravity(float alongLongSide) {
    float ratio = std::clamp(alongLongSide / SDL_STANDARD_GRAVITY, -1.0f, 1.0f);
    float degrees = std::asin(ratio) * engine::kRadToDeg;
    float magnitude = std::abs(degrees) - kDeadZoneDegrees;
    if (magnitude <= 0) return 0;
    return std::copysign(std::min(1.0f, magnitude / (kFullLockDegrees - kDeadZoneDegrees)), degrees);
}

#ifdef __EMSCRIPTEN__
// The browser's sensors reach SDL as a stand-in that reports nothing; the page's motion
// events carry the accelerometer instead (the page asks for permission where the
// browser wants it, on the first tap).
namespace {
struct MotionReading {
    bool seen = false;
    float alongLongSide = 0;  // gravity across the landscape view, m/s^2
};
MotionReading& Motion() {
    static MotionReading m;
    return m;
}

EM_BOOL OnMotion(int, const EmscriptenDeviceMotionEvent* e, void*) {
    if (!(e->supportedFields & EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY)) return EM_FALSE;
    EmscriptenOrientationChangeEvent o;
    // Turned the other way round in landscape, the same tilt reads with the opposite sign.
    bool flipped = emscripten_get_orientation_status(&o) == EMSCRIPTEN_RESULT_SUCCESS && o.orientationAngle == -90;
    float y = static_cast<float>(e->accelerationIncludingGravityY);
    Motion().alongLongSide = flipped ? -y : y;
    Motion().seen = true;
    return EM_FALSE;
}
}  // namespace

void TiltSteering::Close() {}

bool TiltSteering::Open() {
    emscripten_set_devicemotion_callback(nullptr, EM_FALSE, OnMotion);
    return true;
}

bool TiltSteering::available() const { return Motion().seen; }

float TiltSteering::Steer() const { return Motion().seen ? SteerForGravity(Motion().alongLongSide) : 0.0f; }
#else
void TiltSteering::Close() {
    if (sensor_) SDL_SensorClose(sensor_);
    sensor_ = nullptr;
}

bool TiltSteering::available() const { return sensor_ != nullptr; }

bool TiltSteering::Open() {
    if (sensor_) return true;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            sensor_ = SDL_SensorOpen(i);
            if (sensor_) return true;
        }
    return false;
}


float TiltSteering::Steer() const {
    if (!sensor_) return 0;
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(sensor_, data, 3) != 0) return 0;
    // In landscape the device's y axis (its long side in portrait) lies across the view.
    return SteerForGravity(data[1]);
}
#endif

}  // namespace backends
