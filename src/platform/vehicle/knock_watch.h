#pragma once
// Tells a knock from driving: the car's change of velocity over one physics step,
// with a car put somewhere else (a reset, a spawn) counted as no change at all.
#include "engine/math.h"

namespace platform {

struct KnockWatch {
    engine::Vec3 lastVelocity, lastPosition;
    bool tracked = false;

    // The velocity change since the last step (zero on the first step and after a jump).
    engine::Vec3 Step(engine::Vec3 velocity, engine::Vec3 position, float dt) {
        engine::Vec3 change;
        bool moved = Distance(position, lastPosition) > lastVelocity.Length() * dt * 2 + 2;
        if (tracked && !moved) change = velocity - lastVelocity;
        lastVelocity = velocity;
        lastPosition = position;
        tracked = true;
        return change;
    }
};

}  // namespace platform
