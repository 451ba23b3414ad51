#include "backends/sdl/tilt_steering.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace backends {

void TiltSteering::Close() {
    if (sensor_) SDL_SensorClose(sensor_);
    sensor_ = nullptr;
}

bool TiltSteering::Open() {
    if (sensor_) return true;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            sensor_ = SDL_SensorOpen(i);
            if (sensor_) return true;
        }
    return false;
}

float TiltSteering::SteerForGravity(float alongLongSide) {
    float ratio = std::clamp(alongLongSide / SDL_STANDARD_GRAVITY, -1.0f, 1.0f);
    float degrees = std::asin(ratio) * engine::kRadToDeg;
    float magnitude = std::abs(degrees) - kDeadZoneDegrees;
    if (magnitude <= 0) return 0;
    return std::copysign(std::min(1.0f, magnitude / (kFullLockDegrees - kDeadZoneDegrees)), degrees);
}

float TiltSteering::Steer() const {
    if (!sensor_) return 0;
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(sensor_, data, 3) != 0) return 0;
    // In landscape the device's y axis (its long side in portrait) lies across the view.
    return SteerForGravity(data[1]);
}

}  // namespace backends
