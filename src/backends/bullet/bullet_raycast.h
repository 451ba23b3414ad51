#pragma once
// Exact ray tests. Bullet's own ray test goes through a convex cast that loses
// centimetres on the city's long road and ground boxes, enough to make a wheel's
// spring jitter; here the broadphase finds the candidates and each box or sphere is
// hit analytically.
#include <btBulletDynamicsCommon.h>

#include <functional>

namespace backends {

struct ExactRayHit {
    const btCollisionObject* object = nullptr;
    int child = -1;  // compound child hit, or -1
    btScalar fraction = 1;
    btVector3 normal{0, 1, 0};
};

// Nearest hit between from and to among objects accept() lets through.
bool ExactRayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  const std::function<bool(const btCollisionObject*)>& accept, ExactRayHit& hit);

}  // namespace backends
