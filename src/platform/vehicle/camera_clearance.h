#pragma once
// Keeping a camera in the open and the player's car in its view: a spring arm that a
// sphere cast pulls in from buildings and the ground, a line-of-sight test to the
// car, and the camera-clear check that tests and scripts make.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/math.h"

namespace engine {
class Rigidbody;
}

namespace platform {

class VehicleController;

constexpr float kCameraRadius = 0.35f;  // how much room the camera keeps round itself
// A camera behind or above the car keeps at least this far from the point it looks
// at: any nearer and it is on the roof or in the boot.
constexpr float kShortestArm = 2.6f;

// A car's solid box, for keeping a camera out of it: the box's centre and half sizes
// in the car's own space and the car's pose.
struct CarBox {
    engine::Vec3 centre, half;
    engine::Vec3 position;
    engine::Quat rotation;
    const engine::Rigidbody* body = nullptr;
};
// Whether a sphere round point reaches into the box.
bool Touches(const CarBox& box, engine::Vec3 point, float radius);
// The solid boxes of every moving body (cars) in the scene now.
std::vector<CarBox> CarBoxes(const engine::Engine& engine);
// The first car box the sphere reaches into, leaving out `except` (a car the camera
// rides on); null when it is clear of every car.
const CarBox* CarTouched(const std::vector<CarBox>& boxes, engine::Vec3 point, float radius,
                         const engine::Rigidbody* except = nullptr);

// The point nearest at, going back along the arm from anchor, that stands outside the
// built world; straight up from anchor when anchor itself is inside something.
engine::Vec3 IntoTheOpen(engine::Vec3 anchor, engine::Vec3 at);

// The farthest point from anchor (a point in the open, on the car) towards wanted that
// a camera can take without entering the built world: the arm is shortened where a
// sphere swept out from the anchor meets a building or the ground.
engine::Vec3 PullIn(engine::Vec3 anchor, engine::Vec3 wanted, float radius = kCameraRadius);

// Whether something solid stands between eye and target, a point on the car: anything
// the line meets before the car's own body.
bool SightBlocked(engine::Vec3 eye, engine::Vec3 target, const engine::Rigidbody* car);

// The point of the car a camera looks at.
engine::Vec3 LookPoint(const VehicleController& car, float height = 1.0f);

// A place a camera can see the car from: nothing in between, clear of every car, not
// on top of the car it films (at least kShortestArm from look).
bool GoodViewpoint(const VehicleController& car, engine::Vec3 look, engine::Vec3 at, const std::vector<CarBox>& cars);

// Where a camera that wants to be at wanted can see the car from: pulled in from the
// buildings, and risen over a police or traffic car in between if it must (rise tells
// how far, 0 when the view was clear); never inside a car, and never nearer the car
// than kShortestArm (against a wall it looks down from over the car instead).
engine::Vec3 ClearViewpoint(const VehicleController& car, engine::Vec3 look, engine::Vec3 wanted, float* rise = nullptr);

// The camera that draws the screen now, and whether it sees the player's car with
// nothing solid in between and stands outside every building and every car (the
// player's own too, unless it is the driving camera riding on the car). why says
// what is wrong.
bool CameraClear(engine::Engine& engine, const VehicleController& car, std::string* why = nullptr);

// Keeps the camera on its object in the open with the player's car in view, after
// whatever moved it this frame (a camera gliding between viewpoints round the car).
// A car put down elsewhere (a reset) takes the camera with it at once.
class StayInTheOpen : public engine::Cloneable<StayInTheOpen> {
public:
    void LateUpdate() override;

private:
    engine::Vec3 lastCar_;
    bool tracked_ = false;
};

// Whether a car moved further in one frame than its speed carried it: put down elsewhere.
bool PutDownElsewhere(engine::Vec3 from, engine::Vec3 to, float speed, float dt);

}  // namespace platform
