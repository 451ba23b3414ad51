#pragma once
// One AI traffic car: a kinematic body the traffic spawner moves along the lanes. Its
// body collider and four wheel colliders are what the game registers for the police
// contact rules.
#include <array>

#include "engine/component.h"
#include "engine/physics/collider.h"

namespace platform {

class TrafficCar : public engine::Cloneable<TrafficCar> {
public:
    engine::BoxCollider* bodyCollider = nullptr;
    std::array<engine::WheelCollider*, 4> wheels{};
    std::array<engine::GameObject*, 4> wheelModels{};
    float length = 4.3f;
    float width = 1.8f;
    float wheelRadius = 0.34f;

    // Where it is on the roads; the spawner drives these.
    int lane = -1;
    float s = 0;
    float speed = 0;      // m/s
    float cruiseSpeed = 12;
    int nextLane = -1;      // the way on it has chosen at the coming lane end
    int heldJunction = -1;  // the junction whose turn it holds, until it is through
    int turnFrom = -1;      // the lane it took the turn on
    // Knocked off its lane by a hit: a free body on the physics until it has come to
    // rest for a while and can drive on (or is put down elsewhere).
    bool knocked = false;
    float restTime = 0;
    int id = -1;            // its place in the spawner's list

    void RemapReferences(const engine::CloneMap& map) override {
        bodyCollider = map.Map(bodyCollider);
        for (auto& w : wheels) w = map.Map(w);
        for (auto& m : wheelModels) m = map.Map(m);
    }
};

}  // namespace platform
