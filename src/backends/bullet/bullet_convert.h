#pragma once
// Between the engine's maths types and Bullet's. Both use the same axes and the same
// quaternion layout, so the numbers pass through unchanged.
#include <btBulletDynamicsCommon.h>

#include "engine/math.h"

namespace backends {

inline btVector3 ToBt(engine::Vec3 v) { return {v.x, v.y, v.z}; }
inline engine::Vec3 FromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion ToBt(engine::Quat q) { return {q.x, q.y, q.z, q.w}; }
inline engine::Quat FromBt(const btQuaternion& q) {
    return engine::Quat{float(q.w()), float(q.x()), float(q.y()), float(q.z())}.Normalized();
}
inline btTransform ToBt(engine::Vec3 p, engine::Quat q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace backends
