#pragma once
// The physics world as the engine's components see it. A backend implements it and
// is installed as an engine system; it steps at the fixed physics step, so it stands
// still while the time scale is 0. Components register themselves as they are enabled
// and leave as they are disabled.
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle_body.h"

namespace engine {

// A backend's record of a registered body or collider.
struct PhysicsHandle {
    virtual ~PhysicsHandle() = default;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

constexpr int kMaxLayers = 32;

class PhysicsWorld : public EngineSystem {
public:
    // The running engine's world, or null when none is installed.
    static PhysicsWorld* Of(const Engine& engine) { return engine.GetSystem<PhysicsWorld>(); }

    virtual void AddBody(Rigidbody& body) = 0;
    virtual void RemoveBody(Rigidbody& body) = 0;
    virtual void BodyChanged(Rigidbody& body) = 0;
    virtual void AddCollider(Collider& collider) = 0;
    virtual void RemoveCollider(Collider& collider) = 0;
    virtual void ColliderChanged(Collider& collider) = 0;

    virtual Vec3 Velocity(const Rigidbody& body) const = 0;
    virtual void SetVelocity(Rigidbody& body, Vec3 v) = 0;
    virtual Vec3 AngularVelocity(const Rigidbody& body) const = 0;
    virtual void SetAngularVelocity(Rigidbody& body, Vec3 w) = 0;
    virtual void AddForce(Rigidbody& body, Vec3 force, ForceMode mode) = 0;
    virtual void AddTorque(Rigidbody& body, Vec3 torque, ForceMode mode) = 0;
    virtual void Sleep(Rigidbody& body) = 0;
    virtual void WakeUp(Rigidbody& body) = 0;
    virtual bool IsSleeping(const Rigidbody& body) const = 0;

    // Nearest hit along the ray among colliders on layers in layerMask.
    virtual bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit = nullptr,
                         int layerMask = ~0, bool hitTriggers = false) = 0;
    // Nearest solid hit of a sphere of the radius swept along the ray (triggers never
    // count); staticOnly leaves out every body, so only the built world (buildings,
    // ground, walls) is hit. A sphere that starts inside a solid hits it at distance 0.
    virtual bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit* hit = nullptr,
                            int layerMask = ~0, bool staticOnly = false) = 0;
    // Whether a sphere at centre overlaps a solid collider.
    virtual bool CheckSphere(Vec3 centre, float radius, int layerMask = ~0, bool staticOnly = false) = 0;
    // The two colliders pass through each other (a wheel's ray passes the other
    // collider) until ignore is set back to false or either leaves the world. Two
    // objects stop touching once every pair of their solid colliders is ignored: a
    // body with one collider (every car) is simply let through.
    virtual void IgnoreCollision(Collider& a, Collider& b, bool ignore = true) = 0;
    virtual bool GetIgnoreCollision(const Collider& a, const Collider& b) const = 0;
    // Which layers touch; every pair does unless switched off here.
    virtual void SetLayerCollision(int layerA, int layerB, bool collide) = 0;
    virtual bool LayersCollide(int layerA, int layerB) const = 0;

    virtual std::unique_ptr<VehicleBody> CreateVehicle(Rigidbody& chassis, const std::vector<WheelCollider*>& wheels,
                                                       const WheelTuning& tuning) = 0;
    virtual void SetGravity(Vec3 g) = 0;

protected:
    // Tells the components of both sides, and of the other side's body.
    static void SendTrigger(Collider& trigger, Collider& other, bool enter);
};

// Static helpers on the running engine's world, for game code.
class Physics {
public:
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit = nullptr,
                        int layerMask = ~0, bool hitTriggers = false);
    static bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit* hit = nullptr,
                           int layerMask = ~0, bool staticOnly = false);
    static bool CheckSphere(Vec3 centre, float radius, int layerMask = ~0, bool staticOnly = false);
};

}  // namespace engine
