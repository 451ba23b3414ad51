/*
 * Works out where a camera can stand with the player's car in sight, and checks whether the
 * current camera does. ClearViewpoint tries a series of heights: PullIn shortens the arm for each
 * one, SightBlocked tests the result, and the first clear point wins. StayInTheOpen moves its own
 * object there in LateUpdate, while CameraClear only measures and moves nothing. No state is kept
 * between calls, so results follow the physics world as it stands at that moment.
 */
#include "platform/vehicle/camera_clearance.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {
// Tried in ascending order, so the smallest rise that clears the view wins. The list must contain
// 0: ClearViewpoint takes its fallback point from that pass.
constexpr float kRises[] = {0, 0.75f, 1.5f, 2.5f, 3.5f, 5, 7};
constexpr float kLowest = 0.4f;  // the camera's height above the road at the least
}  // namespace

engine::Vec3 PullIn(engine::Vec3 anchor, engine::Vec3 wanted, float radius) {
    engine::Vec3 arm = wanted - anchor;
    float length = arm.Length();
    engine::Vec3 at = wanted;
    if (length > 1e-3f) {
        engine::RaycastHit hit;
        // With an 8 m arm and a hit at 5 m, the camera goes 4.95 / 8 of the way, 5 cm short of
        // contact. A hit nearer than that gives the anchor itself, not a point behind it.
        if (engine::Physics::SphereCast(anchor, radius, arm, length, &hit, ~0, true))
            at = anchor + arm * (std::max(0.0f, hit.distance - 0.05f) / length);
    }
    // Applied last, so the minimum world height holds whether or not the arm was shortened.
    at.y = std::max(at.y, kLowest);
    return at;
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

engine::Vec3 ClearViewpoint(const VehicleController& car, engine::Vec3 look, engine::Vec3 wanted, float* rise) {
    engine::Vec3 first;
    for (float r : kRises) {
        // The rise is added before the arm is pulled in, so *rise reports the height asked for,
        // not necessarily the height gained.
        engine::Vec3 at = PullIn(look, wanted + engine::Vec3{0, r, 0});
        if (r == 0) first = at;
        if (!SightBlocked(at, look, car.rigidbody())) {
            if (rise) *rise = r;
            return at;
        }
    }
    // Too tall to see over: come in close, in front of it.
    if (rise) *rise = 0;
    // This ray runs outward from the car, so it finds the obstacle nearest to it: one 4 m away
    // puts the camera 3.65 m out.
    engine::Vec3 arm = first - look;
    float length = arm.Length();
    engine::RaycastHit hit;
    if (length > 1e-3f && engine::Physics::Raycast(look, arm, length, &hit) && hit.collider &&
        hit.collider->attachedRigidbody() != car.rigidbody())
        return look + arm * (std::max(0.0f, hit.distance - kCameraRadius) / length);
    return first;
}

bool CameraClear(engine::Engine& engine, const VehicleController& car, std::string* why) {
    const engine::Camera* view = nullptr;
    for (auto& o : engine.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        auto* c = o->GetComponent<engine::Camera>();
        // The greatest depth wins; on a tie the earlier object stays chosen.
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
    engine::Vec3 line = look - eye;
    engine::RaycastHit hit;
    if (line.Length() > 1e-3f && engine::Physics::Raycast(eye, line, line.Length(), &hit) && hit.collider &&
        hit.collider->attachedRigidbody() != car.rigidbody()) {
        if (why) *why = "'" + hit.collider->gameObject().name() + "' stands between the camera and the car";
        return false;
    }
    return true;
}

void StayInTheOpen::LateUpdate() {
    VehicleController* car = PlayerVehicle();
    if (!car) return;
    // A camera that draws nothing now needs no clear view.
    if (auto* lens = gameObject().GetComponent<engine::Camera>(); lens && !lens->enabled()) return;
    engine::Transform& t = transform();
    t.SetPosition(ClearViewpoint(*car, LookPoint(*car), t.position()));
}

}  // namespace platform
