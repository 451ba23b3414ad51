#pragma once
// Exact ray tests. Bullet's own ray test goes through a convex cast that loses
// centimetres on the city's long road and ground boxes, enough to make a wheel's
// spring jitter; here the broadphase finds the candidates and each box or sphere is
// hit analytically.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

namespace backends {

struct ExactRayHit {
    const btCollisionObject* object = nullptr;
    int child = -1;  // compound child hit, or -1
    btScalar fraction = 1;
    btVector3 normal{0, 1, 0};
};

// Which objects a ray may hit; a plain function and its context, so that wheel rays
// allocate nothing.
using RayFilter = bool (*)(const btCollisionObject* object, const void* context);

// Nearest hit between from and to among the objects the filter lets through.
bool ExactRayTest(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to, RayFilter accept,
                  const void* context, ExactRayHit& hit);

}  // namespace backends
