// Sphere queries on the Bullet world: a swept sphere (the camera's arm) and an
// overlap test, both filtered like rays (layers, no triggers, bodies optional).
#include "backends/bullet/bullet_convert.h"
#include "backends/bullet/bullet_world.h"

namespace backends {
namespace {

// Gives null for a null object and for one whose user pointer was not set, so callers test a
// single result.
ObjectInfo* InfoOfObject(const btCollisionObject* o) {
    return o ? static_cast<ObjectInfo*>(o->getUserPointer()) : nullptr;
}

// Passes static parts and, unless staticOnly is set, bodies. A body without solids is refused
// because its compound holds just a small placeholder sphere.
bool Accepts(const btCollisionObject* o, int layerMask, bool staticOnly) {
    ObjectInfo* info = InfoOfObject(o);
    if (!info || info->kind == ObjectInfo::Kind::Trigger) return false;
    if (info->kind == ObjectInfo::Kind::Body && (staticOnly || info->body->solids.empty())) return false;
    // With mask 5 (binary 101), layers 0 and 2 pass and layer 1 does not.
    return ((layerMask >> info->layer) & 1) != 0;
}

// The sweep callback keeps no child index, so a hit on a compound body is reported as the body's
// first solid, whichever part was struck.
engine::Collider* ColliderOf(const btCollisionObject* o) {
    ObjectInfo* info = InfoOfObject(o);
    if (!info) return nullptr;
    if (info->kind == ObjectInfo::Kind::Body) return info->body->solids.empty() ? nullptr : info->body->solids[0]->collider;
    return info->collider ? info->collider->collider : nullptr;
}

// Replaces Bullet's own group and mask test entirely, so the layer mask alone decides together
// with the object's kind.
struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback {
    int layerMask;
    bool staticOnly;
    SweepFilter(const btVector3& from, const btVector3& to, int mask, bool only)
        : ClosestConvexResultCallback(from, to), layerMask(mask), staticOnly(only) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, staticOnly);
    }
};

struct OverlapFilter : btCollisionWorld::ContactResultCallback {
    int layerMask;
    bool staticOnly;
    bool found = false;
    OverlapFilter(int mask, bool only) : layerMask(mask), staticOnly(only) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, staticOnly);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
        // Bullet may also report points that are still a small gap apart; a negative distance
        // means real overlap, so a sphere that just touches is not counted.
        if (cp.getDistance() < 0) found = true;
        return 0;
    }
};

}  // namespace

// The direction need not have unit length, but a zero one gives no hit. When the sphere starts in
// overlap the hit has distance 0, a normal facing back along the sweep and a null collider,
// because CheckSphere only answers yes or no.
bool BulletPhysicsWorld::SphereCast(engine::Vec3 origin, float radius, engine::Vec3 direction, float maxDistance,
                                    engine::RaycastHit* hit, int layerMask, bool staticOnly) {
    ProcessDirty();
    engine::Vec3 d = direction.Normalized();
    if (d.LengthSquared() == 0 || maxDistance <= 0 || radius <= 0) return false;
    // A sphere already in a solid: Bullet's sweep would not see what it starts inside.
    if (CheckSphere(origin, radius, layerMask, staticOnly)) {
        if (hit) {
            hit->collider = nullptr;
            hit->distance = 0;
            hit->point = origin;
            hit->normal = -d;
        }
        return true;
    }
    btSphereShape sphere(radius);
    btVector3 from = ToBt(origin), to = ToBt(origin + d * maxDistance);
    SweepFilter cb(from, to, layerMask, staticOnly);
    btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
    world_->convexSweepTest(&sphere, a, b, cb);
    if (!cb.hasHit()) return false;
    if (hit) {
        hit->collider = ColliderOf(cb.m_hitCollisionObject);
        // This is how far the sphere's centre travels before contact: a fraction of 0.25 over 8
        // units gives 2. The hit point lies on the surface that was struck, not at the centre.
        hit->distance = float(cb.m_closestHitFraction) * maxDistance;
        hit->point = FromBt(cb.m_hitPointWorld);
        hit->normal = FromBt(cb.m_hitNormalWorld).Normalized();
    }
    return true;
}

bool BulletPhysicsWorld::CheckSphere(engine::Vec3 centre, float radius, int layerMask, bool staticOnly) {
    ProcessDirty();
    if (radius <= 0) return false;
    btSphereShape sphere(radius);
    // The probe is never added to the world, so it needs no clean-up and leaves no pairs behind.
    // It borrows the shape above, which therefore has to outlive it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    OverlapFilter cb(layerMask, staticOnly);
    world_->contactTest(&probe, cb);
    return cb.found;
}

}  // namespace backends
