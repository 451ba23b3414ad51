#include "backends/bullet/bullet_raycast.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <LinearMath/btAabbUtil2.h>

namespace backends {
namespace {

// One shape at one world pose; updates hit when nearer than what it holds.
bool HitShape(const btCollisionShape* shape, const btTransform& pose, const btVector3& from, const btVector3& to,
              ExactRayHit& hit) {
    btTransform inv = pose.inverse();
    btVector3 a = inv * from, b = inv * to;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        btVector3 he = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        btScalar param = hit.fraction;
        btVector3 n;
        if (!btRayAabb(a, b, -he, he, param, n)) return false;
        // A ray that starts inside the box (a wheel pushed into a wall) meets no face:
        // the test gives no normal, and a zero normal would turn the car into NaNs.
        if (n.fuzzyZero()) return false;
        hit.fraction = param;
        // The face's outward normal, the one that faces the ray.
        if (n.dot(b - a) > 0) n = -n;
        hit.normal = pose.getBasis() * n;
        return true;
    }
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
        btVector3 d = b - a;
        btScalar qa = d.dot(d), qb = 2 * a.dot(d), qc = a.dot(a) - r * r;
        btScalar disc = qb * qb - 4 * qa * qc;
        if (qa <= 0 || disc < 0) return false;
        btScalar t = (-qb - btSqrt(disc)) / (2 * qa);
        if (t < 0 || t >= hit.fraction) return false;
        hit.fraction = t;
        hit.normal = pose.getBasis() * (a + d * t).normalized();
        return true;
    }
    return false;
}

struct Candidates : btBroadphaseRayCallback {
    btVector3 from, to;
    RayFilter accept;
    const void* context;
    ExactRayHit& hit;
    Candidates(const btVector3& f, const btVector3& t, RayFilter acc, const void* ctx, ExactRayHit& h)
        : from(f), to(t), accept(acc), context(ctx), hit(h) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!accept(o, context)) return true;
        const btCollisionShape* shape = o->getCollisionShape();
        const btTransform& pose = o->getWorldTransform();
        if (shape->isCompound()) {
            auto* c = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < c->getNumChildShapes(); ++i)
                if (HitShape(c->getChildShape(i), pose * c->getChildTransform(i), from, to, hit)) {
                    hit.object = o;
                    hit.child = i;
                }
        } else if (HitShape(shape, pose, from, to, hit)) {
            hit.object = o;
            hit.child = -1;
        }
        return true;
    }
};

}  // namespace

bool ExactRayTest(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to, RayFilter accept,
                  const void* context, ExactRayHit& hit) {
    hit = {};
    Candidates cb(from, to, accept, context, hit);
    // The broadphase's own ray test walks the same two trees, moving ones first, but
    // allocates and clears a fresh stack for each ray; the wheels cast several rays a
    // step, so the walk keeps one stack.
    struct Visit : btDbvt::ICollide {
        Candidates& candidates;
        explicit Visit(Candidates& c) : candidates(c) {}
        void Process(const btDbvtNode* leaf) override { candidates.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
    } visit(cb);
    static thread_local btAlignedObjectArray<const btDbvtNode*> stack;
    const btVector3 none(0, 0, 0);
    for (const btDbvt& tree : broadphase.m_sets)
        tree.rayTestInternal(tree.m_root, from, to, cb.m_rayDirectionInverse, cb.m_signs, cb.m_lambda_max, none, none, stack,
                             visit);
    return hit.object != nullptr;
}

}  // namespace backends
