#pragma once
// The driving camera: sits on the camera object and follows the player vehicle (or a
// given car). Third person it rides a spring arm behind the car that buildings and the
// ground pull in and that rises over a police or traffic car in the way, so the car
// stays in view; it trails a little under acceleration, widens its field of view with
// speed and more while the nitro burns, and shakes on impacts as hard as the hit
// (impact_feel.h). Drags on the open screen (or Orbit) swing it round the
// car while orbitInThirdPerson is set. Bonnet and cockpit views ride on the car's
// camera points. LookToCam-style components read its position through Instance().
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
    bool orbitInThirdPerson = true;  // drags swing the third-person view round the car
    float dragDegreesPerUnit = 0.3f;  // orbit per canvas unit dragged
    float speedFov = 14;          // degrees added to the field of view at full speed
    float nitroFov = 12;          // and while the nitro burns
    float fullSpeedKmh = 160;
    float maxTrail = 1.2f;        // metres the arm lengthens under full acceleration

    // Swings the third-person view round the car, from a drag (degrees).
    void Orbit(float yawDegrees, float pitchDegrees);
    void SwitchMode();  // third person, bonnet, cockpit, third person ...
    void SetMode(CameraMode m) { mode = m; snap_ = true; }
    float orbitYaw() const { return orbitYaw_; }
    float rise() const { return rise_; }   // metres risen over something in the way
    float shake() const { return shake_; } // 0 still .. 1 the hardest knock
    float trail() const { return trail_; }

    void OnEnable() override { snap_ = true; }
    void LateUpdate() override;

private:
    void TakeDrags();
    void SenseSpeed(const VehicleController& car, float dt);
    void ThirdPerson(const VehicleController& car, float dt);

    float orbitYaw_ = 0;
    float orbitPitch_ = 0;
    float sinceDrag_ = 0;
    bool snap_ = true;
    float rise_ = 0;
    float trail_ = 0;
    float shake_ = 0;
    float shakeClock_ = 0;
    float baseFov_ = -1;
    float lastSpeed_ = 0;
    engine::Vec3 lastVelocity_;
    const VehicleController* lastCar_ = nullptr;
    engine::Vec3 lastCarAt_;
};

}  // namespace platform
