#pragma once
// The traffic system: sits on the spawner object and keeps up to maxCars traffic cars
// on the lanes within spawnRadius of that object's position. Cars that fall farther
// behind are taken away and put down again ahead, out of the player's close view.
// Each car follows its lane at its cruise speed, picks a way at every junction and
// slows to keep its distance from whatever is ahead of it in its lane: another
// traffic car, the player vehicle or a police car. Cars take turns at junctions: one
// car crosses a junction at a time, and only when its way out has room, so no two
// traffic cars ever overlap. A car that the player or a police car runs into is
// knocked loose: a free body the hit pushes and spins, which comes to rest and after
// a few seconds drives on along the nearest lane (or, with no lane to take, is put
// down again elsewhere once nobody is near). The police's collision exclusions hold:
// a car the police pass through is not knocked by them. Everything is drawn from a
// seeded generator, so a run replays exactly. Neighbours are found through a uniform
// grid, so a step costs in proportion to the number of cars.
//
// The scene may hand in its own car (carTemplate: an inactive object tree, copied per
// car, that carries a TrafficCar or gets one with the default parts), and onCarSpawned
// runs once for every car made, before it is switched on, so the game can add its
// own components.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/math.h"
#include "platform/traffic/road_network.h"
#include "platform/traffic/traffic_car.h"
#include "platform/traffic/traffic_grid.h"

namespace platform {

class TrafficSpawner : public engine::Component {
public:
    RoadNetwork* roads = nullptr;        // null: the first RoadNetwork in the scene
    int maxCars = 20;
    float spawnRadius = 160;             // cars beyond this are moved
    float minSpawnDistance = 45;         // never put down nearer than this to the spawner
    float keepDistance = 7;              // gap kept to the car ahead, metres
    float cruiseSpeed = 12;              // m/s, each car a little above or below
    int layer = 0;
    uint32_t seed = 1;
    engine::GameObject* carTemplate = nullptr;
    std::function<void(TrafficCar&)> onCarSpawned;

    const std::vector<TrafficCar*>& cars() const { return cars_; }
    // How many times two traffic cars have started to overlap since the traffic began.
    int overlapCount() const { return overlaps_; }

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    uint32_t Next();
    float Random01() { return (Next() >> 8) * (1.0f / 16777216.0f); }
    TrafficCar* MakeCar();
    bool Place(TrafficCar& car, bool aheadOnly);
    void Advance(TrafficCar& car, float dt);
    float GapAhead(const TrafficCar& car) const;
    bool TakeTurn(TrafficCar& car, float gap);
    bool RoomToLeave(int lane, const TrafficCar& car) const;
    void ReleaseTurn(TrafficCar& car);
    void Pose(TrafficCar& car);
    void RebuildGrid();
    void CountOverlaps();
    void KnockOnHits();
    void Knock(TrafficCar& car, engine::Vec3 from, engine::Vec3 hitVelocity);
    void Settle(TrafficCar& car, float dt);
    bool Rejoin(TrafficCar& car);
    void SetLoose(TrafficCar& car, bool loose);

    // The player's car and the police cars, as the traffic sees them this step.
    struct Vehicle {
        engine::Vec3 position, forward, velocity;
        engine::Collider* body = nullptr;
    };

    // What the others see of each car (by id), kept up to date through the step as
    // cars move, so the neighbour queries read one small array instead of every car's
    // objects.
    struct Seen {
        engine::Vec3 position;
        engine::Vec3 forward;  // flat, unit
        float s = 0, length = 0, width = 0;
        int lane = -1;
        bool onRoad = false;      // placed and switched on
        bool knocked = false;
        bool inJunction = false;  // on a lane through a junction
    };
    void Note(const TrafficCar& car);

    // What the neighbour queries need of each lane, side by side (the lanes themselves
    // are large and scattered): refreshed when the lanes change.
    struct LaneBrief {
        float length = 0;
        int onlyNext = -1;  // the one lane that follows, or -1 (none, or a choice)
        bool connector = false;
    };
    void BriefLanes();

    std::vector<TrafficCar*> cars_;
    std::vector<Seen> seen_;
    std::vector<LaneBrief> lanes_;
    std::vector<Vehicle> vehicles_;
    TrafficGrid grid_;
    std::vector<int> junctionTurn_;        // per junction: the id of the car crossing it, or -1
    std::vector<uint64_t> overlapping_;    // car pairs overlapping at the last count
    std::vector<uint64_t> overlappingNow_;
    int overlaps_ = 0;
    engine::GameObject* defaultTemplate_ = nullptr;
    engine::Vec3 lastCentre_;
    engine::Vec3 heading_{0, 0, 1};
    uint32_t state_ = 0;
};

// A traffic car tree as the spawner builds it when the scene gives none: inactive,
// kinematic, with TrafficCar and its parts wired.
engine::GameObject* BuildTrafficCarTemplate(engine::Engine& engine, int layer = 0);

}  // namespace platform
