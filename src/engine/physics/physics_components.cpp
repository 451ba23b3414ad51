/*
 * Ties colliders and rigid bodies to the engine's physics world. Enabling a component registers it
 * and disabling removes it; in between, a non-null handle marks it as registered and calls go to
 * the world. A body without a handle answers from its own fields, which are handed over when it is
 * enabled. Trigger contacts travel the other way, from the world to the components of the objects
 * involved, and the static queries forward to the running engine's world.
 */
#include <vector>

#include "engine/game_object.h"
#include "engine/physics/physics_world.h"

namespace engine {

// The search starts at the collider's own object. An inactive or disabled body is passed over and
// the walk goes on upwards, so the answer can change when a body is switched on or off.
Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::OnEnable() {
    world_ = PhysicsWorld::Of(gameObject().engine());
    if (world_) world_->AddCollider(*this);
}

void Collider::OnDisable() {
    // The world found in OnEnable is used again, so removal reaches the same one that took the
    // collider.
    if (world_) world_->RemoveCollider(*this);
    world_ = nullptr;
    handle_ = nullptr;
}

void Collider::Refresh() {
    // Without a handle there is no record to update, so the call does nothing.
    if (world_ && handle_) world_->ColliderChanged(*this);
}

// Only the settings are copied. The velocities, sleep flag, world and handle are left out, so a
// clone never shares the source's physics record.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Cloneable<Rigidbody>(o), mass(o.mass), drag(o.drag), angularDrag(o.angularDrag), isKinematic(o.isKinematic),
      useGravity(o.useGravity), centerOfMass(o.centerOfMass) {}

void Rigidbody::OnEnable() {
    world_ = PhysicsWorld::Of(gameObject().engine());
    if (!world_) return;
    world_->AddBody(*this);
    // Hands over the velocities kept in the fields, whether set before the body was enabled or
    // saved by OnDisable.
    world_->SetVelocity(*this, velocity_);
    world_->SetAngularVelocity(*this, angularVelocity_);
    if (sleeping_) world_->Sleep(*this);
}

void Rigidbody::OnDisable() {
    if (world_ && handle_) {
        // The velocities must be read before RemoveBody, while the world still has the body;
        // OnEnable gives them back later.
        velocity_ = world_->Velocity(*this);
        angularVelocity_ = world_->AngularVelocity(*this);
        world_->RemoveBody(*this);
    }
    world_ = nullptr;
    handle_ = nullptr;
}

// While the body is registered the world has the current value, and velocity_ may be out of date.
Vec3 Rigidbody::velocity() const { return handle_ ? world_->Velocity(*this) : velocity_; }
void Rigidbody::SetVelocity(Vec3 v) {
    // The field is written even without a handle, so a velocity set on a disabled body takes
    // effect when it is enabled.
    velocity_ = v;
    if (handle_) world_->SetVelocity(*this, v);
}
Vec3 Rigidbody::angularVelocity() const { return handle_ ? world_->AngularVelocity(*this) : angularVelocity_; }
void Rigidbody::SetAngularVelocity(Vec3 w) {
    angularVelocity_ = w;
    if (handle_) world_->SetAngularVelocity(*this, w);
}
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // Unlike a velocity, a force on an unregistered body is dropped, not saved for later.
    if (handle_) world_->AddForce(*this, force, mode);
}
void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (handle_) world_->AddTorque(*this, torque, mode);
}
void Rigidbody::Sleep() {
    sleeping_ = true;
    if (handle_) world_->Sleep(*this);
}
void Rigidbody::WakeUp() {
    sleeping_ = false;
    if (handle_) world_->WakeUp(*this);
}
bool Rigidbody::IsSleeping() const { return handle_ ? world_->IsSleeping(*this) : sleeping_; }
void Rigidbody::Refresh() {
    if (handle_) world_->BodyChanged(*this);
}

namespace {
// Every live component of one object hears the contact; a component may switch
// things off while it is told, so each is checked just before.
void Tell(GameObject& object, Collider& other, bool enter) {
    const auto& comps = object.components();
    // An index is used because a handler may add a component and make the vector reallocate, which
    // would break iterators; the size is read afresh each round.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (enter) c->OnTriggerEnter(other);
        else c->OnTriggerExit(other);
    }
}
}  // namespace

void PhysicsWorld::SendTrigger(Collider& trigger, Collider& other, bool enter) {
    GameObject& t = trigger.gameObject();
    GameObject& o = other.gameObject();
    // The body is looked up before anyone is told, since a handler could disable it and change the
    // answer.
    Rigidbody* body = other.attachedRigidbody();
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    Tell(t, other, enter);
    if (&o != &t) Tell(o, trigger, enter);
    // Each object hears a contact once. For a collider on a child of a car, the trigger's object
    // is told of the collider, then the child and the car are each told of the trigger; if
    // collider and body share an object, this last call is skipped.
    if (bodyObject && bodyObject != &o && bodyObject != &t) Tell(*bodyObject, trigger, enter);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (auto* w = PhysicsWorld::Of(Engine::Get())) w->IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    auto* w = PhysicsWorld::Of(Engine::Get());
    return w && w->GetIgnoreCollision(a, b);
}
bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask,
                      bool hitTriggers) {
    auto* w = PhysicsWorld::Of(Engine::Get());
    // With no physics world the answer is false and hit is not touched.
    return w && w->Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask,
                         bool staticOnly) {
    auto* w = PhysicsWorld::Of(Engine::Get());
    return w && w->SphereCast(origin, radius, direction, maxDistance, hit, layerMask, staticOnly);
}
bool Physics::CheckSphere(Vec3 centre, float radius, int layerMask, bool staticOnly) {
    auto* w = PhysicsWorld::Of(Engine::Get());
    return w && w->CheckSphere(centre, radius, layerMask, staticOnly);
}

}  // namespace engine
