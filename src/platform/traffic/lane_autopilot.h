#pragma once
// Drives the car it sits on along the city's lanes, like a player who knows the
// town: at up to topSpeed, braking for corners, turning at each junction as its seeded
// draw decides, or, with a target, by the shortest way to it (and on to wherever the
// target moves), keeping its distance to the traffic ahead. It takes over the car's inputs while it is enabled. Tests and
// scripted sessions use it to drive the player's car round the city.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "platform/traffic/road_network.h"
#include "platform/traffic/route_steering.h"
#include "platform/vehicle_input.h"

namespace platform {

class VehicleController;
class TrafficSpawner;

class LaneAutopilot : public engine::Component {
public:
    float topSpeed = 60;                  // km/h
    // The object to drive to, asked again every step (it may change, as the pickup on
    // show does); none, or one switched off: wander.
    std::function<engine::GameObject*()> target;
    uint32_t seed = 1;
    RoadNetwork* roads = nullptr;         // null: the first RoadNetwork in the scene

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void Wander(engine::Vec3 position, engine::Vec3 heading);
    void ExtendWander();
    float SpeedForTraffic() const;
    void PlanToTarget(engine::Vec3 position, engine::Vec3 heading, engine::Vec3 to);

    VehicleInput input_;
    VehicleController* car_ = nullptr;
    const TrafficSpawner* traffic_ = nullptr;  // the city's traffic, kept clear of
    std::vector<engine::Vec3> route_;
    RouteSteering steering_;
    std::mt19937 draw_;
    int lastLane_ = -1;           // wandering: the lane the route ends on
    float sincePlan_ = 1e9f;
    float patience_ = 0;          // seconds held by traffic that stands; below 0: going round it
    engine::Vec3 targetAt_;
};

}  // namespace platform
