#pragma once
// Collision shapes. A collider belongs to the nearest Rigidbody on its object or
// above it; without one it is part of the static world. A trigger reports
// OnTriggerEnter/OnTriggerExit instead of pushing, to the components of its own
// object and of the other collider's object (and of that collider's body, when the
// body sits on another object). Triggers see the colliders of bodies only, never
// static ones, other triggers or their own body. What a collider is (shape, size,
// trigger flag, layer) is read at the physics step after it is enabled, so fields set
// right after AddComponent count; later changes need Refresh().
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct PhysicsHandle;

enum class ColliderShape { Box, Sphere, Wheel };

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;  // in the object's local space

    virtual ColliderShape shape() const = 0;
    // The body this collider moves with, or null for the static world.
    Rigidbody* attachedRigidbody() const;
    // Call after changing the size, centre or trigger flag of an active collider.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    // The physics world's record of this collider while it is registered.
    PhysicsHandle* physicsHandle() const { return handle_; }
    void SetPhysicsHandle(PhysicsHandle* h) { handle_ = h; }

protected:
    Collider() = default;
    Collider(const Collider& o) : Component(o), isTrigger(o.isTrigger), center(o.center) {}

private:
    PhysicsWorld* world_ = nullptr;
    PhysicsHandle* handle_ = nullptr;
};

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vec3 size = Vec3::One();
    ColliderShape shape() const override { return ColliderShape::Box; }
};

class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    float radius = 0.5f;
    ColliderShape shape() const override { return ColliderShape::Sphere; }
};

// A car wheel: a suspension ray from the object's position, not a solid shape. The
// vehicle that owns it reads these values when it builds its wheels, and its axle
// setters write them afterwards. IgnoreCollision with a wheel keeps its ray from
// landing on the other collider.
class WheelCollider : public Cloneable<WheelCollider, Collider> {
public:
    float radius = 0.34f;
    float suspensionDistance = 0.2f;  // travel of the spring, metres
    float camber = 0;                 // degrees, top of the wheel outwards when positive
    bool front = false;
    ColliderShape shape() const override { return ColliderShape::Wheel; }
};

}  // namespace engine
