#pragma once
// A body the physics world moves. Its colliders are those on its object and on child
// objects that have no body of their own. A dynamic body is driven by the physics and
// writes its pose back to the transform after every step; moving its transform from
// game code teleports it. A kinematic body follows its transform and pushes dynamic
// bodies out of its way.
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class PhysicsWorld;
struct PhysicsHandle;

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Cloneable<Rigidbody> {
public:
    float mass = 1;
    float drag = 0;            // linear damping per second
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    Vec3 centerOfMass;         // local point the body turns about

    Rigidbody() = default;
    Rigidbody(const Rigidbody& o);

    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vec3 w);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    // Call after changing mass, centre of mass or the kinematic flag of an active body.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    PhysicsWorld* world() const { return world_; }
    PhysicsHandle* physicsHandle() const { return handle_; }
    void SetPhysicsHandle(PhysicsHandle* h) { handle_ = h; }

private:
    PhysicsWorld* world_ = nullptr;
    PhysicsHandle* handle_ = nullptr;
    // Kept while the body is outside a world, handed over when it joins one.
    Vec3 velocity_;
    Vec3 angularVelocity_;
    bool sleeping_ = false;
};

}  // namespace engine
