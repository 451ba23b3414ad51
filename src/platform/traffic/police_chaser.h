#pragma once
// The pursuing police car's driver. It sits beside a VehicleController (a real car
// on the physics) and drives it with its own inputs: nothing happens until the
// police-follow object is active; from then on it plans a way along the roads to the
// player vehicle every second, follows it, slows for corners and keeps close behind
// the player. A car stuck against something backs off and tries again.
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/math.h"
#include "platform/traffic/road_network.h"
#include "platform/vehicle_input.h"

namespace platform {

class VehicleController;

class PoliceChaser : public engine::Cloneable<PoliceChaser> {
public:
    engine::GameObject* policeFollow = nullptr;  // the chase starts once this is active
    RoadNetwork* roads = nullptr;                // null: the first RoadNetwork in the scene
    float chaseSpeed = 95;        // km/h on a straight
    float cornerSpeed = 30;       // km/h through a right-angle turn
    float followDistance = 7;     // metres behind the player it settles at
    float replanInterval = 1;     // seconds

    bool chasing() const { return chasing_; }
    float distanceToPlayer() const { return distanceToPlayer_; }
    const std::vector<engine::Vec3>& route() const { return route_; }
    // Every police car now on duty (traffic keeps its distance from them too).
    static const std::vector<PoliceChaser*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override { policeFollow = map.Map(policeFollow); }

private:
    void Plan(engine::Vec3 from, engine::Vec3 heading, engine::Vec3 to);
    float SteerTowards(engine::Vec3 point) const;
    float CornerAhead(float distance) const;

    VehicleInput input_;
    VehicleController* car_ = nullptr;
    std::vector<engine::Vec3> route_;
    size_t routeIndex_ = 0;
    float sincePlan_ = 1e9f;
    float stuckTime_ = 0;
    float reverseTime_ = 0;
    bool chasing_ = false;
    float distanceToPlayer_ = 0;
};

// A police car template: a car (CarTemplateSpec defaults, tag "Police") with its
// PoliceChaser waiting for policeFollow. Spawn it with SpawnVehicle(..., false, ...);
// its four wheel colliders are the controller's wheels.
engine::GameObject* BuildPoliceCarTemplate(engine::Engine& engine, engine::GameObject* policeFollow, int layer = 0);

}  // namespace platform
