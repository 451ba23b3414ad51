#pragma once
// A raycast car as the physics world runs it: a chassis body with wheels that cast a
// suspension ray each step and push the chassis with spring, drive, brake and tyre
// forces. The vehicle package drives it; the physics backend makes it.
#include "engine/math.h"

namespace engine {

struct WheelState {
    bool grounded = false;
    float suspensionLength = 0;     // current spring length
    float restLength = 0;           // spring length at rest (the suspension travel)
    float rotationDegrees = 0;      // spin about the axle
    float steerDegrees = 0;
    float skid = 0;                 // 1 gripping .. 0 sliding
    Vec3 contactPoint;
    Vec3 centre;                    // world position of the wheel's centre
    Quat rotation;                  // world rotation of the wheel, steering and spin included
};

struct WheelTuning {
    float suspensionStiffness = 30;  // per kilogram of chassis
    float dampingCompression = 3.3f;
    float dampingRelaxation = 4.4f;
    float frictionSlip = 1.6f;       // tyre grip
    float rollInfluence = 0.1f;      // 0: no body roll from tyre forces
};

class VehicleBody {
public:
    virtual ~VehicleBody() = default;
    virtual int wheelCount() const = 0;
    // False once the chassis has left the world; the owner then builds a new one.
    virtual bool attached() const = 0;
    virtual void SetEngineForce(int wheel, float newtons) = 0;
    virtual void SetBrake(int wheel, float newtons) = 0;
    virtual void SetSteering(int wheel, float degrees) = 0;
    virtual void SetSuspension(int wheel, float travel) = 0;
    virtual void SetTuning(int wheel, const WheelTuning& tuning) = 0;
    // Forward speed along the chassis in metres per second (negative when reversing).
    virtual float ForwardSpeed() const = 0;
    virtual WheelState Wheel(int wheel) const = 0;
};

}  // namespace engine
