#include "platform/traffic/traffic_spawner.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "platform/traffic/police_chaser.h"
#include "platform/vehicle/car_template.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {
constexpr float kAccel = 3;          // m/s per second
constexpr float kBrake = 9;
constexpr float kTurnSpeed = 7;      // m/s through junctions
constexpr float kLookAhead = 35;     // how far ahead a car watches
constexpr float kLaneHalfWidth = 1.8f;
constexpr float kCarSpacing = 14;    // no two cars put down closer than this
constexpr float kPlayerClearance = 30;

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

engine::GameObject* BuildTrafficCarTemplate(engine::Engine& engine, int layer) {
    engine::GameObject* root = engine.CreateObject("TrafficCar");
    root->SetActive(false);
    root->SetLayer(layer);
    root->SetTag("TrafficCar");
    auto* rb = root->AddComponent<engine::Rigidbody>();
    rb->isKinematic = true;
    rb->mass = 1200;
    CarTemplateSpec plan;
    plan.layer = layer;
    CarParts parts = AddCarParts(engine, *root, plan);
    auto* car = root->AddComponent<TrafficCar>();
    car->bodyCollider = parts.bodyCollider;
    car->wheels = parts.wheels;
    car->wheelModels = parts.wheelModels;
    car->length = plan.bodySize.z;
    car->wheelRadius = plan.wheelRadius;
    return root;
}

uint32_t TrafficSpawner::Next() {
    // xorshift32: small, fast and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

void TrafficSpawner::Start() {
    state_ = seed ? seed : 1;
    if (!roads) roads = gameObject().engine().FindComponent<RoadNetwork>();
    if (!roads || roads->laneCount() == 0) {
        engine::Log::Warning("the traffic spawner has no roads to drive; no traffic");
        return;
    }
    lastCentre_ = transform().position();
    heading_ = Flat(transform().forward()).Normalized();
    cars_.reserve(maxCars);
    obstacles_.reserve(8);
    for (int i = 0; i < maxCars; ++i) {
        TrafficCar* car = MakeCar();
        if (!car) break;
        Place(*car, false);  // one that finds no spot waits, switched off, for a later step
    }
}

void TrafficSpawner::OnDestroy() {
    if (defaultTemplate_) gameObject().engine().Destroy(defaultTemplate_);
}

TrafficCar* TrafficSpawner::MakeCar() {
    engine::Engine& engine = gameObject().engine();
    engine::GameObject* source = carTemplate;
    if (!source) {
        if (!defaultTemplate_) defaultTemplate_ = BuildTrafficCarTemplate(engine, layer);
        source = defaultTemplate_;
    }
    bool wasActive = source->activeSelf();
    source->SetActive(false);
    engine::GameObject* copy = engine.Instantiate(source, {0, -1000, 0}, {});
    source->SetActive(wasActive);
    if (!copy) return nullptr;
    copy->SetName("TrafficCar" + std::to_string(cars_.size()));
    auto* car = copy->GetComponent<TrafficCar>();
    if (!car) {
        engine::Log::Warning("the traffic car template '" + source->name() + "' has no TrafficCar; it is left out");
        engine.Destroy(copy);
        return nullptr;
    }
    car->cruiseSpeed = cruiseSpeed * (0.8f + 0.4f * Random01());
    if (onCarSpawned) onCarSpawned(*car);
    cars_.push_back(car);
    return car;
}

// Puts a car down on a random lane spot inside the ring round the spawner, clear of
// the other cars and of the player; aheadOnly keeps it in front of the way the
// spawner is moving.
bool TrafficSpawner::Place(TrafficCar& car, bool aheadOnly) {
    engine::Vec3 centre = transform().position();
    engine::Vec3 player = PlayerVehicle() ? PlayerVehicle()->transform().position() : engine::Vec3{0, -1e6f, 0};
    for (int attempt = 0; attempt < 24; ++attempt) {
        int lane = int(Next() % uint32_t(roads->laneCount()));
        const Lane& l = roads->lane(lane);
        if (l.connector) continue;
        float s = Random01() * l.length;
        engine::Vec3 p = roads->PointAt(lane, s);
        engine::Vec3 rel = Flat(p - centre);
        float d = rel.Length();
        if (d < minSpawnDistance || d > spawnRadius * 0.95f) continue;
        if (aheadOnly && Dot(rel, heading_) < 0) continue;
        if (Distance(Flat(p), Flat(player)) < kPlayerClearance) continue;
        bool clear = true;
        for (TrafficCar* other : cars_)
            if (other != &car && other->lane >= 0 && other->gameObject().activeSelf() &&
                Distance(other->transform().position(), p) < kCarSpacing)
                clear = false;
        if (!clear) continue;
        car.lane = lane;
        car.s = s;
        car.speed = car.cruiseSpeed * 0.5f;
        Pose(car);
        car.gameObject().SetActive(true);
        return true;
    }
    return false;
}

void TrafficSpawner::Pose(TrafficCar& car) {
    engine::Vec3 dir;
    engine::Vec3 p = roads->PointAt(car.lane, car.s, &dir);
    engine::Transform& t = car.transform();
    t.SetPosition(p);
    if (dir.LengthSquared() > 0) t.SetRotation(engine::LookRotation(dir));
    float spin = car.s / std::max(car.wheelRadius, 0.05f) * engine::kRadToDeg;
    engine::Quat roll = engine::Quat::AxisAngle(engine::Vec3::Right(), std::fmod(spin, 360.0f));
    for (auto* m : car.wheelModels)
        if (m) m->transform().localRotation = roll;
}

// Distance to the nearest thing ahead in the car's lane, or kLookAhead.
float TrafficSpawner::GapAhead(const TrafficCar& car) const {
    engine::Transform& t = car.transform();
    engine::Vec3 pos = t.position();
    engine::Vec3 fwd = Flat(t.forward()).Normalized();
    engine::Vec3 right{fwd.z, 0, -fwd.x};
    float gap = kLookAhead;
    auto consider = [&](engine::Vec3 other) {
        engine::Vec3 rel = Flat(other - pos);
        float ahead = Dot(rel, fwd);
        if (ahead <= 0 || ahead >= gap + car.length) return;
        if (std::abs(Dot(rel, right)) > kLaneHalfWidth) return;
        gap = std::max(0.0f, ahead - car.length);
    };
    for (const TrafficCar* other : cars_)
        if (other != &car && other->lane >= 0 && other->gameObject().activeSelf()) consider(other->transform().position());
    for (const engine::Vec3& o : obstacles_) consider(o);
    return gap;
}

void TrafficSpawner::Advance(TrafficCar& car, float dt) {
    const Lane* lane = &roads->lane(car.lane);
    float wanted = lane->connector ? std::min(car.cruiseSpeed, kTurnSpeed) : car.cruiseSpeed;
    if (!lane->connector && lane->length - car.s < 12 && !lane->next.empty())
        wanted = std::min(wanted, kTurnSpeed + (lane->length - car.s) * 0.5f);
    float gap = GapAhead(car);
    wanted = std::min(wanted, std::max(0.0f, (gap - keepDistance) * 0.8f));
    if (car.speed < wanted) car.speed = std::min(wanted, car.speed + kAccel * dt);
    else car.speed = std::max(wanted, car.speed - kBrake * dt);
    car.s += car.speed * dt;
    while (car.s > lane->length) {
        if (lane->next.empty()) {
            car.s = lane->length;
            car.speed = 0;
            break;
        }
        car.s -= lane->length;
        car.lane = lane->next[Next() % uint32_t(lane->next.size())];
        lane = &roads->lane(car.lane);
    }
    Pose(car);
}

void TrafficSpawner::FixedUpdate() {
    if (!roads || cars_.empty()) return;
    float dt = engine::Time::fixedDeltaTime();
    engine::Vec3 centre = transform().position();
    engine::Vec3 moved = Flat(centre - lastCentre_);
    if (moved.LengthSquared() > 0.01f * dt * dt) heading_ = moved.Normalized();
    lastCentre_ = centre;

    obstacles_.clear();
    if (VehicleController* player = PlayerVehicle()) obstacles_.push_back(player->transform().position());
    for (PoliceChaser* p : PoliceChaser::All()) obstacles_.push_back(p->transform().position());

    bool placedOne = false;  // at most one car is moved ahead per step
    for (TrafficCar* car : cars_) {
        bool active = car->gameObject().activeSelf();
        bool far = !active || Distance(Flat(car->transform().position()), Flat(centre)) > spawnRadius;
        if (far) {
            // Moved, not switched off and on: it keeps its registrations and ignore pairs.
            if (!placedOne) {
                placedOne = true;
                Place(*car, true);
            }
            continue;
        }
        Advance(*car, dt);
    }
}

}  // namespace platform
