#pragma once
// The pursuing police car's driver. It sits beside a VehicleController (a real car
// on the physics) and drives it with its own inputs: nothing happens until the
// police-follow object is active; from then on it plans a way along the roads to the
// player vehicle (every second, four times a second once close), follows it, brakes
// for the route's real corners, and over the last stretch drives straight for where
// the player will be, settling just behind it. A car stuck against something backs
// off and tries again; one that makes no headway for a few seconds (wedged, on its
// roof, lost off the road) is put back on the nearest lane. Set aggressive, it also
// takes a job among the police on duty (police_tactics.h): it rams a car it has
// caught, races for the junction ahead of it, or boxes in a slow one. Told to search,
// it drives to where the player was last seen instead.
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/math.h"
#include "engine/physics/collider.h"
#include "platform/traffic/police_tactics.h"
#include "platform/traffic/road_network.h"
#include "platform/traffic/route_steering.h"
#include "platform/vehicle_input.h"

namespace platform {

class CarSounds;

class VehicleController;
class TrafficSpawner;

class PoliceChaser : public engine::Cloneable<PoliceChaser> {
public:
    engine::GameObject* policeFollow = nullptr;  // the chase starts once this is active
    RoadNetwork* roads = nullptr;                // null: the first RoadNetwork in the scene
    float chaseSpeed = 105;       // km/h on a straight
    float cornerSpeed = 40;       // km/h through a right-angle turn
    float followDistance = 7;     // metres behind the player it settles at
    float replanInterval = 1;     // seconds
    float recoverAfter = 3.5f;    // seconds without headway before the car is put back on a lane

    bool aggressive = false;      // rams, cuts off and boxes in (the heat decides)

    bool chasing() const { return chasing_; }
    PoliceRole role() const { return role_; }
    // Drive to this spot and wait there, rather than for the player (who is lost).
    void Search(engine::Vec3 at) {
        searching_ = true;
        searchAt_ = at;
        sincePlan_ = 1e9f;
    }
    void StopSearch() {
        searching_ = false;
        sincePlan_ = 1e9f;
    }
    bool searching() const { return searching_; }
    // Rams landed on the player by every police car so far (the chase keeps a tally).
    static long RamsLanded();
    float distanceToPlayer() const { return distanceToPlayer_; }
    const std::vector<engine::Vec3>& route() const { return route_; }
    // Every police car now on duty (traffic keeps its distance from them too).
    static const std::vector<PoliceChaser*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override { policeFollow = map.Map(policeFollow); }

private:
    void Plan(engine::Vec3 from, engine::Vec3 heading, engine::Vec3 to, const engine::Vec3* toHeading);
    // Where this car is bound (the player, a junction ahead, a place round it, the
    // last-seen spot): false when that is the player itself.
    bool Goal(const VehicleController& player, float dt, engine::Vec3& goal);
    void LandRam(VehicleController& player);
    engine::Vec3 Overtake() const;
    int StraightOnFrom(engine::Vec3 from, engine::Vec3 forward) const;
    engine::Vec3 ApproachPoint(const VehicleController& player) const;
    void WatchHeadway(float dt, bool wantsToMove, float routeLeft);
    void PutBackOnLane();

    VehicleInput input_;
    VehicleController* car_ = nullptr;
    const TrafficSpawner* traffic_ = nullptr;
    engine::BoxCollider* body_ = nullptr;  // its body, which some traffic is told to ignore
    std::vector<engine::Vec3> route_;
    std::vector<engine::Vec3> turned_;  // the way after turning round, weighed against route_
    RouteSteering steering_;
    float sincePlan_ = 1e9f;
    float offRoad_ = 0;           // metres from the nearest lane at the last plan
    float bestLeft_ = 0;          // the shortest way left to the player since the last headway
    float noHeadway_ = 0;         // seconds since then
    bool detour_ = false;         // the planned way goes a long way round
    bool chasing_ = false;
    CarSounds* sounds_ = nullptr;
    float distanceToPlayer_ = 0;
    PoliceRole role_ = PoliceRole::Chase;
    int rank_ = 0;                // by distance to the player among the police on duty
    bool searching_ = false;
    engine::Vec3 searchAt_;
    float sinceRam_ = 1e9f;
    float playerSlowFor_ = 0;     // seconds the player has been slow enough to box in
};

// A police car template: a car (CarTemplatePlan defaults, tag "Police") with its
// PoliceChaser waiting for policeFollow. Spawn it with SpawnVehicle(..., false, ...);
// its four wheel colliders are the controller's wheels.
engine::GameObject* BuildPoliceCarTemplate(engine::Engine& engine, engine::GameObject* policeFollow, int layer = 0);

}  // namespace platform
