#pragma once
// Keeping a camera in the open and the player's car in its view: a spring arm that a
// sphere cast pulls in from buildings and the ground, a line-of-sight test to the
// car, and the camera-clear check that tests and scripts make.
#include <string>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/math.h"

namespace engine {
class Rigidbody;
}

namespace platform {

class VehicleController;

constexpr float kCameraRadius = 0.35f;  // how much room the camera keeps round itself

// The farthest point from anchor (a point in the open, on the car) towards wanted that
// a camera can take without entering the built world: the arm is shortened where a
// sphere swept out from the anchor meets a building or the ground.
engine::Vec3 PullIn(engine::Vec3 anchor, engine::Vec3 wanted, float radius = kCameraRadius);

// Whether something solid stands between eye and target, a point on the car: anything
// the line meets before the car's own body.
bool SightBlocked(engine::Vec3 eye, engine::Vec3 target, const engine::Rigidbody* car);

// The point of the car a camera looks at.
engine::Vec3 LookPoint(const VehicleController& car, float height = 1.0f);

// Where a camera that wants to be at wanted can see the car from: pulled in from the
// buildings, and risen over a police or traffic car in between if it must (rise tells
// how far, 0 when the view was clear).
engine::Vec3 ClearViewpoint(const VehicleController& car, engine::Vec3 look, engine::Vec3 wanted, float* rise = nullptr);

// The camera that draws the screen now, and whether it sees the player's car with
// nothing solid in between and stands outside every building. why says what is wrong.
bool CameraClear(engine::Engine& engine, const VehicleController& car, std::string* why = nullptr);

// Keeps the camera on its object in the open with the player's car in view, after
// whatever moved it this frame (a camera gliding between viewpoints round the car).
class StayInTheOpen : public engine::Cloneable<StayInTheOpen> {
public:
    void LateUpdate() override;
};

}  // namespace platform
