#pragma once
// The driving camera: sits on the camera object and follows the player vehicle (or a
// given car). Third person it trails the car and can be swung round it by dragging;
// bonnet and cockpit views ride on the car's camera points. LookToCam-style
// components read its position through Instance().
#include "engine/component.h"
#include "engine/math.h"
#include "engine/single_instance.h"

namespace platform {

class VehicleController;

enum class CameraMode { ThirdPerson = 0, Bonnet = 1, Cockpit = 2 };

class DrivingCamera : public engine::Component, public engine::SingleInstance<DrivingCamera> {
public:
    CameraMode mode = CameraMode::ThirdPerson;
    float distance = 6.5f;        // behind the car, metres
    float height = 2.2f;
    float lookHeight = 1.0f;      // point on the car looked at
    float followSharpness = 8;    // how quickly the camera catches up, per second
    float orbitReturnDelay = 1.5f;  // seconds after the last drag before it swings back
    VehicleController* target = nullptr;  // null follows the player vehicle

    // Swings the third-person view round the car, from a drag (degrees).
    void Orbit(float yawDegrees, float pitchDegrees);
    void SwitchMode();  // third person, bonnet, cockpit, third person ...
    void SetMode(CameraMode m) { mode = m; snap_ = true; }
    float orbitYaw() const { return orbitYaw_; }

    void OnEnable() override { snap_ = true; }
    void LateUpdate() override;

private:
    float orbitYaw_ = 0;
    float orbitPitch_ = 0;
    float sinceDrag_ = 0;
    bool snap_ = true;
};

}  // namespace platform
