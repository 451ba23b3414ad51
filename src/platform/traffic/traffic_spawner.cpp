#include "platform/traffic/traffic_spawner.h"

#include "platform/traffic/traffic_car_sound.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"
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
constexpr float kTurnDistance = 18;  // from this far before a junction a car asks for its turn
constexpr float kStopMargin = 0.5f;  // a waiting car's nose stays this far out of the junction
constexpr float kHitMargin = 0.35f;  // a vehicle this close to a car, closing in, has hit it
constexpr float kRestSeconds = 3;    // a knocked car lies still this long before it drives on
constexpr float kAloneDistance = 50; // a car with no lane to take is put down elsewhere once nobody is this near
constexpr float kWheelDetailDistance = 90;  // from the spawner: the wheels of cars beyond are too small to see turn

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }

engine::Vec3 FlatForward(const engine::Transform& t) {
    engine::Vec3 f = Flat(t.forward());
    return f.LengthSquared() > 1e-6f ? f.Normalized() : engine::Vec3{0, 0, 1};
}

// Whether two car footprints (rectangles on the ground, half sizes across and along)
// overlap, each grown by margin: the separating-axis test on their four edge axes.
bool FootprintsOverlap(engine::Vec3 pa, engine::Vec3 fa, float wa, float la, engine::Vec3 pb, engine::Vec3 fb, float wb,
                       float lb, float margin) {
    engine::Vec3 ra{fa.z, 0, -fa.x}, rb{fb.z, 0, -fb.x};
    engine::Vec3 d = Flat(pb - pa);
    const engine::Vec3 axes[4] = {fa, ra, fb, rb};
    for (const engine::Vec3& axis : axes) {
        float extentA = la * std::abs(Dot(fa, axis)) + wa * std::abs(Dot(ra, axis));
        float extentB = lb * std::abs(Dot(fb, axis)) + wb * std::abs(Dot(rb, axis));
        if (std::abs(Dot(d, axis)) > extentA + extentB + margin) return false;
    }
    return true;
}

uint64_t PairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}
}  // namespace

engine::GameObject* BuildTrafficCarTemplate(engine::Engine& engine, int layer) {
    engine::GameObject* root = engine.CreateObject("TrafficCar");
    root->SetActive(false);
    root->SetLayer(layer);
    root->SetTag("TrafficCar");
    auto* rb = root->AddComponent<engine::Rigidbody>();
    rb->isKinematic = true;
    rb->mass = 1200;
    CarTemplatePlan plan;
    plan.layer = layer;
    CarParts parts = AddCarParts(engine, *root, plan);
    auto* car = root->AddComponent<TrafficCar>();
    car->bodyCollider = parts.bodyCollider;
    car->wheels = parts.wheels;
    car->wheelModels = parts.wheelModels;
    car->length = plan.bodySize.z;
    car->width = plan.bodySize.x;
    car->wheelRadius = plan.wheelRadius;
    root->AddComponent<TrafficCarSound>();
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
    vehicles_.reserve(8);
    BriefLanes();
    int junctions = 0;
    for (const Lane& l : roads->lanes()) junctions = std::max(junctions, l.junction + 1);
    junctionTurn_.assign(junctions, -1);
    grid_.Clear();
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
    car->id = int(cars_.size());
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
        // Not in the last stretch before a junction, where it would have to wait its turn
        // with its nose already in.
        float s = Random01() * std::max(0.0f, l.length - kTurnDistance);
        engine::Vec3 p = roads->PointAt(lane, s);
        engine::Vec3 rel = Flat(p - centre);
        float d = rel.Length();
        if (d < minSpawnDistance || d > spawnRadius * 0.95f) continue;
        if (aheadOnly && Dot(rel, heading_) < 0) continue;
        if (Distance(Flat(p), Flat(player)) < kPlayerClearance) continue;
        bool clear = true;
        grid_.ForEachNear(p, kCarSpacing, [&](int i) {
            const TrafficCar* other = cars_[i];
            if (other != &car && other->lane >= 0 && other->gameObject().activeSelf() &&
                Distance(other->transform().position(), p) < kCarSpacing)
                clear = false;
        });
        if (!clear) continue;
        ReleaseTurn(car);
        SetLoose(car, false);
        car.lane = lane;
        car.s = s;
        car.nextLane = -1;
        car.speed = car.cruiseSpeed * 0.5f;
        Pose(car);
        car.gameObject().SetActive(true);
        grid_.Insert(car.id, p);
        Note(car);
        return true;
    }
    return false;
}

void TrafficSpawner::Pose(TrafficCar& car) {
    engine::Vec3 p;
    engine::Quat facing;
    bool hasFacing = roads->PoseAt(car.lane, car.s, p, facing);
    engine::Transform& t = car.transform();
    t.SetPosition(p);
    if (hasFacing) t.SetRotation(facing);
    // The wheels turn where one can see them turn; farther off they keep their last roll.
    if (Flat(p - lastCentre_).LengthSquared() > kWheelDetailDistance * kWheelDetailDistance) return;
    float spin = car.s / std::max(car.wheelRadius, 0.05f) * engine::kRadToDeg;
    engine::Quat roll = engine::Quat::AxisAngle(engine::Vec3::Right(), std::fmod(spin, 360.0f));
    for (auto* m : car.wheelModels)
        if (m) m->transform().localRotation = roll;
}

// Distance to the nearest thing ahead of the car, or kLookAhead. Traffic cars on the
// roads count along the lanes the car is about to drive (its lane, its way through the
// next junction and the lane after it), so a car waiting at a junction is no obstacle
// to one crossing in front of it; cars inside junctions, loose cars, the player and
// the police count where they stand in the car's path.
float TrafficSpawner::GapAhead(const TrafficCar& car) const {
    const Seen& self = seen_[size_t(car.id)];  // noted since it last moved
    engine::Vec3 pos = self.position;
    engine::Vec3 fwd = self.forward;
    engine::Vec3 right{fwd.z, 0, -fwd.x};
    float gap = kLookAhead;
    auto consider = [&](engine::Vec3 other) {
        engine::Vec3 rel = Flat(other - pos);
        float ahead = Dot(rel, fwd);
        if (ahead <= 0 || ahead >= gap + car.length) return;
        if (std::abs(Dot(rel, right)) > kLaneHalfWidth) return;
        gap = std::max(0.0f, ahead - car.length);
    };
    int way[3] = {car.lane, car.nextLane, -1};
    float from[3] = {0, lanes_[size_t(car.lane)].length, 0};
    if (car.nextLane >= 0) {
        const LaneBrief& through = lanes_[size_t(car.nextLane)];
        if (through.onlyNext >= 0) {
            way[2] = through.onlyNext;
            from[2] = from[1] + through.length;
        }
    }
    // Everything within reach along its way lies in this square ahead of it.
    float reach = (kLookAhead + car.length) * 0.5f;
    grid_.ForEachNear(pos + fwd * reach, reach + 2, [&](int i) {
        const Seen& other = seen_[size_t(i)];
        if (i == car.id || !other.onRoad) return;
        if (other.knocked || other.inJunction) {
            consider(other.position);
            return;
        }
        for (int k = 0; k < 3; ++k)
            if (way[k] == other.lane) {
                float ahead = from[k] + other.s - car.s;
                if (ahead > 0) gap = std::min(gap, std::max(0.0f, ahead - (car.length + other.length) * 0.5f));
                return;
            }
    });
    for (const Vehicle& v : vehicles_) consider(v.position);
    return gap;
}

// Whether the car may cross the junction at the end of its lane now. One car crosses a
// junction at a time; the first car in line takes the turn when the junction is free
// and its way out has room, and keeps it until it is through.
bool TrafficSpawner::TakeTurn(TrafficCar& car, float gap) {
    if (car.nextLane < 0) return true;
    const Lane& through = roads->lane(car.nextLane);
    int j = through.junction;
    if (!through.connector || j < 0 || j >= int(junctionTurn_.size())) return true;
    if (junctionTurn_[j] == car.id) return true;
    if (junctionTurn_[j] >= 0) return false;
    float toLine = roads->lane(car.lane).length - car.s - car.length * 0.5f;
    if (gap < toLine - 1) return false;  // someone is between it and the junction
    if (!through.next.empty() && !RoomToLeave(through.next.front(), car)) return false;
    ReleaseTurn(car);
    junctionTurn_[j] = car.id;
    car.heldJunction = j;
    car.turnFrom = car.lane;
    return true;
}

// Room at the start of the lane a crossing car comes out on, for the whole car and its gap.
bool TrafficSpawner::RoomToLeave(int lane, const TrafficCar& car) const {
    engine::Vec3 entry = roads->PointAt(lane, 0);
    float need = car.length + keepDistance;
    bool room = true;
    grid_.ForEachNear(entry, need + 2, [&](int i) {
        const TrafficCar* other = cars_[i];
        if (other == &car || !other->gameObject().activeSelf()) return;
        if (other->knocked ? Distance(Flat(other->transform().position()), Flat(entry)) < need
                           : other->lane == lane && other->s < need)
            room = false;
    });
    return room;
}

void TrafficSpawner::ReleaseTurn(TrafficCar& car) {
    if (car.heldJunction >= 0 && car.heldJunction < int(junctionTurn_.size()) && junctionTurn_[car.heldJunction] == car.id)
        junctionTurn_[car.heldJunction] = -1;
    car.heldJunction = -1;
}

void TrafficSpawner::Advance(TrafficCar& car, float dt) {
    const Lane* lane = &roads->lane(car.lane);
    float wanted = lane->connector ? std::min(car.cruiseSpeed, kTurnSpeed) : car.cruiseSpeed;
    if (car.nextLane < 0 && !lane->next.empty()) car.nextLane = lane->next[Next() % uint32_t(lane->next.size())];
    float gap = GapAhead(car);
    float stopAt = -1;  // where it waits for its turn, when it must
    if (!lane->next.empty()) {
        float remaining = lane->length - car.s;
        if (!lane->connector && remaining < 12) wanted = std::min(wanted, kTurnSpeed + remaining * 0.5f);
        if (!lane->connector && remaining < kTurnDistance && !TakeTurn(car, gap)) {
            stopAt = lane->length - car.length * 0.5f - kStopMargin;
            float room = std::max(0.0f, stopAt - car.s);
            wanted = std::min(wanted, std::sqrt(2 * kBrake * 0.5f * room));
        }
    }
    wanted = std::min(wanted, std::max(0.0f, (gap - keepDistance) * 0.8f));
    if (car.speed < wanted) car.speed = std::min(wanted, car.speed + kAccel * dt);
    else car.speed = std::max(wanted, car.speed - kBrake * dt);
    float before = car.s;
    car.s += car.speed * dt;
    if (stopAt >= 0 && car.s > stopAt) {
        car.s = std::max(before, stopAt);
        car.speed = 0;
    }
    while (car.s > lane->length) {
        if (lane->next.empty()) {
            car.s = lane->length;
            car.speed = 0;
            break;
        }
        int next = car.nextLane >= 0 ? car.nextLane : lane->next[Next() % uint32_t(lane->next.size())];
        car.s -= lane->length;
        car.lane = next;
        car.nextLane = -1;
        lane = &roads->lane(car.lane);
    }
    // Through once its tail has left the junction.
    if (car.heldJunction >= 0 && !lane->connector && car.lane != car.turnFrom && car.s > car.length * 0.5f + kStopMargin)
        ReleaseTurn(car);
    Pose(car);
    Note(car);
}

void TrafficSpawner::Note(const TrafficCar& car) {
    if (size_t(car.id) >= seen_.size()) seen_.resize(size_t(car.id) + 1);
    Seen& seen = seen_[size_t(car.id)];
    const engine::Transform& t = car.transform();
    seen.position = t.position();
    seen.forward = FlatForward(t);
    seen.s = car.s;
    seen.length = car.length;
    seen.width = car.width;
    seen.lane = car.lane;
    seen.onRoad = car.lane >= 0 && car.gameObject().activeSelf();
    seen.knocked = car.knocked;
    seen.inJunction = car.lane >= 0 && lanes_[size_t(car.lane)].connector;
}

void TrafficSpawner::BriefLanes() {
    lanes_.clear();
    for (const Lane& l : roads->lanes()) lanes_.push_back({l.length, l.next.size() == 1 ? l.next.front() : -1, l.connector});
}

void TrafficSpawner::RebuildGrid() {
    grid_.Clear();
    for (TrafficCar* car : cars_) {
        Note(*car);
        if (seen_[size_t(car->id)].onRoad) grid_.Insert(car->id, seen_[size_t(car->id)].position);
    }
}

// Counts each pair of cars that has come to overlap since the last step. Runs right
// after the grid is rebuilt, when what is seen of every car is where it stands.
void TrafficSpawner::CountOverlaps() {
    overlappingNow_.clear();
    for (const TrafficCar* car : cars_) {
        const Seen& a = seen_[size_t(car->id)];
        if (!a.onRoad) continue;
        // Two footprints farther apart than their half diagonals cannot overlap.
        float reachA = 0.5f * std::sqrt(a.width * a.width + a.length * a.length);
        grid_.ForEachNear(a.position, a.length + 1, [&](int i) {
            const Seen& b = seen_[size_t(i)];
            if (i <= car->id || !b.onRoad) return;
            float reach = reachA + 0.5f * std::sqrt(b.width * b.width + b.length * b.length);
            if (Flat(b.position - a.position).LengthSquared() > reach * reach * 1.01f) return;
            // A hair of contact is not an overlap; two loose cars pressed together by the
            // physics may sink a little further into each other.
            float tolerance = a.knocked || b.knocked ? 0.15f : 0.05f;
            if (FootprintsOverlap(a.position, a.forward, a.width * 0.5f, a.length * 0.5f, b.position, b.forward,
                                  b.width * 0.5f, b.length * 0.5f, -tolerance))
                overlappingNow_.push_back(PairKey(car->id, i));
        });
    }
    std::sort(overlappingNow_.begin(), overlappingNow_.end());
    overlappingNow_.erase(std::unique(overlappingNow_.begin(), overlappingNow_.end()), overlappingNow_.end());
    for (uint64_t key : overlappingNow_)
        if (!std::binary_search(overlapping_.begin(), overlapping_.end(), key)) ++overlaps_;
    overlapping_.swap(overlappingNow_);
}

// A vehicle that touches a driving traffic car while closing in knocks it loose,
// unless the two are set to pass through each other.
void TrafficSpawner::KnockOnHits() {
    for (const Vehicle& v : vehicles_) {
        grid_.ForEachNear(v.position, 6, [&](int i) {
            TrafficCar& car = *cars_[i];
            if (car.knocked || car.lane < 0 || !car.gameObject().activeSelf()) return;
            engine::Transform& t = car.transform();
            engine::Vec3 pos = t.position(), fwd = FlatForward(t);
            if (!FootprintsOverlap(pos, fwd, car.width * 0.5f, car.length * 0.5f, v.position, v.forward, 0.9f, 2.15f,
                                   kHitMargin))
                return;
            engine::Vec3 toCar = Flat(pos - v.position);
            if (toCar.LengthSquared() < 1e-4f) return;
            float closing = Dot(Flat(v.velocity) - fwd * car.speed, toCar.Normalized());
            if (closing < 0.5f) return;
            if (v.body && car.bodyCollider && engine::Physics::GetIgnoreCollision(*car.bodyCollider, *v.body)) return;
            Knock(car, v.position, v.velocity);
            Note(car);
        });
    }
}

void TrafficSpawner::SetLoose(TrafficCar& car, bool loose) {
    if (car.knocked == loose) return;
    car.knocked = loose;
    car.restTime = 0;
    auto* rb = car.gameObject().GetComponent<engine::Rigidbody>();
    if (!rb) return;
    rb->isKinematic = !loose;
    // Loose, it slides and spins on the road and slows by itself; it stays upright.
    rb->useGravity = !loose;
    rb->drag = loose ? 0.7f : 0;
    rb->angularDrag = loose ? 0.7f : 0.05f;
    rb->Refresh();
}

void TrafficSpawner::Knock(TrafficCar& car, engine::Vec3 from, engine::Vec3 hitVelocity) {
    ReleaseTurn(car);
    engine::Transform& t = car.transform();
    engine::Vec3 fwd = FlatForward(t);
    engine::Vec3 own = fwd * car.speed;
    engine::Vec3 push = Flat(t.position() - from);
    push = push.LengthSquared() > 1e-4f ? push.Normalized() : fwd;
    float closing = std::max(0.0f, Dot(Flat(hitVelocity) - own, push));
    SetLoose(car, true);
    car.speed = 0;
    car.nextLane = -1;
    // Part of the blow goes into the car's motion; a blow off its middle spins it.
    engine::Vec3 velocity = own + push * (1 + closing * 0.6f);
    engine::Vec3 right{fwd.z, 0, -fwd.x};
    float offCentre = Dot(Flat(t.position() - from), fwd) * (Dot(push, right) >= 0 ? 1.0f : -1.0f);
    float spin = std::clamp(closing * 0.25f, 0.8f, 4.0f) * (offCentre >= 0 ? 1.0f : -1.0f);
    if (auto* rb = car.gameObject().GetComponent<engine::Rigidbody>()) {
        rb->SetVelocity(velocity);
        rb->SetAngularVelocity({0, spin, 0});
    }
}

// A knocked car: kept flat on the road; once it has lain still for a while it drives on.
void TrafficSpawner::Settle(TrafficCar& car, float dt) {
    auto* rb = car.gameObject().GetComponent<engine::Rigidbody>();
    if (!rb) {
        SetLoose(car, false);
        Note(car);
        return;
    }
    engine::Vec3 v = rb->velocity();
    engine::Vec3 w = rb->angularVelocity();
    if (std::abs(v.y) > 1e-3f) rb->SetVelocity({v.x, 0, v.z});
    if (std::abs(w.x) + std::abs(w.z) > 1e-3f) rb->SetAngularVelocity({0, w.y, 0});
    bool still = Flat(v).Length() < 0.4f && std::abs(w.y) < 0.3f;
    car.restTime = still ? car.restTime + dt : 0;
    if (car.restTime < kRestSeconds) return;
    if (Rejoin(car)) return;
    bool watched = false;
    for (const Vehicle& o : vehicles_) watched |= Distance(Flat(o.position), Flat(car.transform().position())) < kAloneDistance;
    if (!watched && Place(car, true)) return;
    car.restTime = kRestSeconds - 0.5f;  // tries again in half a second
}

// Back onto the lane it lies on, facing the lane's way, when that spot is free.
bool TrafficSpawner::Rejoin(TrafficCar& car) {
    engine::Vec3 pos = car.transform().position();
    engine::Vec3 fwd = FlatForward(car.transform());
    LanePosition at = roads->Nearest(pos, &fwd);
    if (at.lane < 0 || at.distance > 2.5f) return false;
    const Lane& l = roads->lane(at.lane);
    if (l.connector || at.s > l.length - kTurnDistance) return false;
    engine::Vec3 spot = roads->PointAt(at.lane, at.s);
    bool clear = true;
    grid_.ForEachNear(spot, kCarSpacing * 0.5f, [&](int i) {
        const TrafficCar* other = cars_[i];
        if (other != &car && other->gameObject().activeSelf() && Distance(other->transform().position(), spot) < car.length + 2)
            clear = false;
    });
    for (const Vehicle& o : vehicles_) clear &= Distance(Flat(o.position), Flat(spot)) > car.length + 2;
    if (!clear) return false;
    SetLoose(car, false);
    car.lane = at.lane;
    car.s = at.s;
    car.nextLane = -1;
    car.speed = 0;
    Pose(car);
    Note(car);
    return true;
}

void TrafficSpawner::FixedUpdate() {
    if (!roads || cars_.empty()) return;
    float dt = engine::Time::fixedDeltaTime();
    engine::Vec3 centre = transform().position();
    engine::Vec3 moved = Flat(centre - lastCentre_);
    if (moved.LengthSquared() > 0.01f * dt * dt) heading_ = moved.Normalized();
    lastCentre_ = centre;
    if (lanes_.size() != size_t(roads->laneCount())) BriefLanes();

    vehicles_.clear();
    auto addVehicle = [&](VehicleController& v) {
        engine::Rigidbody* rb = v.rigidbody();
        vehicles_.push_back({v.transform().position(), FlatForward(v.transform()), rb ? rb->velocity() : engine::Vec3{},
                             v.gameObject().GetComponent<engine::BoxCollider>()});
    };
    if (VehicleController* player = PlayerVehicle()) addVehicle(*player);
    for (PoliceChaser* p : PoliceChaser::All())
        if (auto* v = p->gameObject().GetComponent<VehicleController>()) addVehicle(*v);

    RebuildGrid();
    CountOverlaps();
    KnockOnHits();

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
        if (car->knocked) Settle(*car, dt);
        else Advance(*car, dt);
    }
}

}  // namespace platform
