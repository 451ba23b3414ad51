#include "platform/vehicle/camera_clearance.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "platform/vehicle/driving_camera.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {
constexpr float kRises[] = {0, 0.75f, 1.5f, 2.5f, 3.5f, 5, 7};
constexpr float kLowest = 0.4f;  // the camera's height above the road at the least
constexpr float kOverhead[] = {4, 6, 8.5f};  // metres over the car a hemmed-in camera tries
constexpr float kInsideCheck = 0.15f;  // the check's own room round the lens (the near plane)
constexpr float kArmSlack = 0.3f;      // the check allows what a camera swinging round takes
constexpr float kOpenRoom = kCameraRadius * 0.5f;  // room a placed camera keeps from the built world
constexpr float kOpenStep = 0.25f;                 // the walk back along the arm to the open
constexpr float kHighestRise = 40;                 // over any roof of the city

bool InTheOpen(engine::Vec3 at) { return !engine::Physics::CheckSphere(at, kOpenRoom, ~0, true); }
}  // namespace

engine::Vec3 IntoTheOpen(engine::Vec3 anchor, engine::Vec3 at) {
    if (InTheOpen(at)) return at;
    // Walk out from the anchor towards at and keep the last clear point before the
    // arm first enters something.
    engine::Vec3 arm = at - anchor;
    float length = arm.Length();
    bool anchorOpen = InTheOpen(anchor);
    if (anchorOpen && length > 1e-3f) {
        engine::Vec3 clear = anchor;
        for (float d = kOpenStep; d < length; d += kOpenStep) {
            engine::Vec3 p = anchor + arm * (d / length);
            if (!InTheOpen(p)) break;
            clear = p;
        }
        return clear;
    }
    if (anchorOpen) return anchor;
    // The anchor itself is in a wall (a car pressed into one): straight up to the sky.
    for (float up = kOpenStep; up <= kHighestRise; up += kOpenStep)
        if (engine::Vec3 p = anchor + engine::Vec3{0, up, 0}; InTheOpen(p)) return p;
    return anchor + engine::Vec3{0, kHighestRise, 0};
}

engine::Vec3 PullIn(engine::Vec3 anchor, engine::Vec3 wanted, float radius) {
    engine::Vec3 arm = wanted - anchor;
    float length = arm.Length();
    engine::Vec3 at = wanted;
    if (length > 1e-3f) {
        engine::RaycastHit hit;
        if (engine::Physics::SphereCast(anchor, radius, arm, length, &hit, ~0, true))
            at = anchor + arm * (std::max(0.0f, hit.distance - 0.05f) / length);
    }
    at.y = std::max(at.y, kLowest);
    // Now and then the sweep slips past a thin part it ends in: back off along the arm.
    for (int i = 0; i < 8 && engine::Physics::CheckSphere(at, radius * 0.5f, ~0, true); ++i) {
        at = anchor + (at - anchor) * 0.75f;
        at.y = std::max(at.y, kLowest);
    }
    // A sweep that starts touching a wall passes through it: then the walk finds the open.
    return IntoTheOpen(anchor, at);
}

bool SightBlocked(engine::Vec3 eye, engine::Vec3 target, const engine::Rigidbody* car) {
    engine::Vec3 line = target - eye;
    float length = line.Length();
    if (length < 1e-3f) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(eye, line, length, &hit)) return false;
    return !hit.collider || hit.collider->attachedRigidbody() != car;
}

engine::Vec3 LookPoint(const VehicleController& car, float height) {
    return car.transform().position() + car.transform().up() * height;
}

bool Touches(const CarBox& box, engine::Vec3 point, float radius) {
    engine::Vec3 local = box.rotation.Conjugate().Rotate(point - box.position) - box.centre;
    // The nearest point of the box to the sphere's centre, within the radius.
    engine::Vec3 out{std::max(std::fabs(local.x) - box.half.x, 0.0f), std::max(std::fabs(local.y) - box.half.y, 0.0f),
                     std::max(std::fabs(local.z) - box.half.z, 0.0f)};
    return out.LengthSquared() < radius * radius;
}

std::vector<CarBox> CarBoxes(const engine::Engine& engine) {
    // The cars' colliders, kept until the scene's structure changes; their poses are read now.
    static unsigned long stamp = 0;  // main thread only
    static const engine::Engine* of = nullptr;
    static std::vector<const engine::BoxCollider*> kept;
    if (stamp != engine.structureStamp() || of != &engine) {
        kept.clear();
        for (auto& o : engine.objects())
            for (auto& c : o->components())
                if (auto* box = dynamic_cast<const engine::BoxCollider*>(c.get()); box && !box->isTrigger)
                    kept.push_back(box);
        stamp = engine.structureStamp();
        of = &engine;
    }
    std::vector<CarBox> out;
    for (const engine::BoxCollider* box : kept) {
        if (box->gameObject().destroyed() || !box->isActiveAndEnabled()) continue;
        const engine::Rigidbody* body = box->attachedRigidbody();
        if (!body) continue;  // the built world, which the sphere casts keep the camera out of
        const engine::Transform& t = box->transform();
        out.push_back({box->center, box->size * 0.5f, t.position(), t.rotation(), body});
    }
    return out;
}

const CarBox* CarTouched(const std::vector<CarBox>& boxes, engine::Vec3 point, float radius,
                         const engine::Rigidbody* except) {
    for (const CarBox& b : boxes)
        if (b.body != except && Touches(b, point, radius)) return &b;
    return nullptr;
}

bool GoodViewpoint(const VehicleController& car, engine::Vec3 look, engine::Vec3 at, const std::vector<CarBox>& cars) {
    if (Distance(at, look) < kShortestArm || CarTouched(cars, at, kCameraRadius) || SightBlocked(at, look, car.rigidbody()))
        return false;
    // Seen at its own middle too, as the camera-clear check sees it: a car tipped by a
    // hit, or one whose edge only grazes the line, must not hide it there.
    return !SightBlocked(at, LookPoint(car), car.rigidbody());
}

engine::Vec3 ClearViewpoint(const VehicleController& car, engine::Vec3 look, engine::Vec3 wanted, float* rise) {
    std::vector<CarBox> cars = CarBoxes(car.gameObject().engine());
    engine::Vec3 first;
    for (float r : kRises) {
        engine::Vec3 at = PullIn(look, wanted + engine::Vec3{0, r, 0});
        if (r == 0) first = at;
        if (GoodViewpoint(car, look, at, cars)) {
            if (rise) *rise = r;
            return at;
        }
    }
    if (rise) *rise = 0;
    // Hemmed in (a wall right behind, a car in the lens): look down from over the car,
    // a little to the side it was wanted.
    engine::Vec3 away = wanted - look;
    away.y = 0;
    away = away.LengthSquared() > 1e-4f ? away.Normalized() : car.transform().forward() * -1.0f;
    for (float up : kOverhead) {
        engine::Vec3 at = PullIn(look, look + away * 1.5f + engine::Vec3{0, up, 0});
        if (GoodViewpoint(car, look, at, cars)) return at;
    }
    // Too tall to see over and nowhere above: come in close, in front of it, and out
    // of any car there.
    engine::Vec3 at = first;
    engine::Vec3 arm = first - look;
    float length = arm.Length();
    engine::RaycastHit hit;
    if (length > 1e-3f && engine::Physics::Raycast(look, arm, length, &hit) && hit.collider &&
        hit.collider->attachedRigidbody() != car.rigidbody())
        at = look + arm * (std::max(0.0f, hit.distance - kCameraRadius) / length);
    for (int i = 0; i < 16 && CarTouched(cars, at, kCameraRadius); ++i) at.y += 0.5f;
    // Risen out of a car, it may have gone into a roof or a sign over it.
    return IntoTheOpen(look, at);
}

bool CameraClear(engine::Engine& engine, const VehicleController& car, std::string* why) {
    const engine::Camera* view = nullptr;
    for (auto& o : engine.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        auto* c = o->GetComponent<engine::Camera>();
        if (c && c->enabled() && c->targetTexture.empty() && (!view || c->depth > view->depth)) view = c;
    }
    if (!view) {
        if (why) *why = "no camera draws the screen";
        return false;
    }
    engine::Vec3 eye = view->transform().position();
    engine::Vec3 look = LookPoint(car);
    // Only the built world counts here: a camera riding on the car (bonnet, cockpit)
    // sits inside the car's own body, and sees out of it.
    if (engine::Physics::CheckSphere(eye, 0.1f, ~0, true)) {
        if (why) *why = "the camera '" + view->gameObject().name() + "' is inside a building or the ground";
        return false;
    }
    const auto* driving = view->gameObject().GetComponent<DrivingCamera>();
    bool riding = driving && driving->mode != CameraMode::ThirdPerson;
    std::vector<CarBox> cars = CarBoxes(engine);
    if (const CarBox* in = CarTouched(cars, eye, kInsideCheck, riding ? car.rigidbody() : nullptr)) {
        if (why) *why = "the camera '" + view->gameObject().name() + "' is inside the car '" +
                        in->body->gameObject().name() + "'";
        return false;
    }
    if (!riding && Distance(eye, look) < kShortestArm - kArmSlack) {
        if (why) *why = "the camera '" + view->gameObject().name() + "' is on the car's roof";
        return false;
    }
    engine::Vec3 line = look - eye;
    engine::RaycastHit hit;
    if (line.Length() > 1e-3f && engine::Physics::Raycast(eye, line, line.Length(), &hit) && hit.collider &&
        hit.collider->attachedRigidbody() != car.rigidbody()) {
        if (why) *why = "'" + hit.collider->gameObject().name() + "' stands between the camera and the car";
        return false;
    }
    return true;
}

bool PutDownElsewhere(engine::Vec3 from, engine::Vec3 to, float speed, float dt) {
    return Distance(from, to) > speed * dt * 2 + 2;
}

void StayInTheOpen::LateUpdate() {
    VehicleController* car = PlayerVehicle();
    if (!car) return;
    engine::Transform& t = transform();
    engine::Vec3 carAt = car->transform().position();
    float speed = car->rigidbody() ? car->rigidbody()->velocity().Length() : 0;
    if (tracked_ && PutDownElsewhere(lastCar_, carAt, speed, engine::Time::deltaTime()))
        t.SetPosition(t.position() + (carAt - lastCar_));
    lastCar_ = carAt;
    tracked_ = true;
    // A camera that draws nothing now needs no clear view.
    if (auto* lens = gameObject().GetComponent<engine::Camera>(); lens && !lens->enabled()) return;
    t.SetPosition(ClearViewpoint(*car, LookPoint(*car), t.position()));
}

}  // namespace platform
