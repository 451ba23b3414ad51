#include "drive/brake_lights.h"

#include <algorithm>

#include "engine/time.h"

namespace fuelrun {

void BrakeLights::Update() {
    float dt = engine::Time::deltaTime();
    if (car) {
        lit_ = car->brakePedal() > 0.1f;
    } else if (traffic && dt > 0) {
        // The traffic moves in physics steps: a slowing step lights the lamps for a
        // moment, and they stay lit while the car waits.
        float speed = traffic->speed;
        if ((lastSpeed_ - speed) / dt > slowingToLight) holdFor_ = 0.4f;
        holdFor_ = std::max(0.0f, holdFor_ - dt);
        lit_ = holdFor_ > 0 || (speed < 0.3f && traffic->lane >= 0);
        lastSpeed_ = speed;
    }
    if (body) body->lampGlow = lit_ ? brightGlow : 0;
}

void BrakeLights::RemapReferences(const engine::CloneMap& map) {
    body = map.Map(body);
    car = map.Map(car);
    traffic = map.Map(traffic);
}

}  // namespace fuelrun
