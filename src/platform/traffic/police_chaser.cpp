#include "platform/traffic/police_chaser.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "platform/traffic/traffic_spawner.h"
#include "engine/time.h"
#include "platform/vehicle/car_sounds.h"
#include "platform/vehicle/car_template.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {
std::vector<PoliceChaser*>& Registry() {
    static std::vector<PoliceChaser*> all;
    return all;
}
// The physics step a police car last planned in: one plan a step, so police cars that
// set off together do not all plan in the same step. A step is told by its engine,
// frame and the time left to step in that frame.
struct StepMark {
    const engine::Engine* engine = nullptr;
    long frame = -1;
    double left = 0;
    bool operator==(const StepMark&) const = default;
};
StepMark g_plannedIn;
long g_ramsLanded = 0;
StepMark ThisStep(const engine::Engine& e) { return {&e, e.clock().frameCount, e.clock().fixedAccumulator}; }
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }
constexpr float kTurnRoundCost = 40;  // metres of road a turn on the spot is worth, standing

float RouteLength(const std::vector<engine::Vec3>& route) {
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i) length += Distance(Flat(route[i - 1]), Flat(route[i]));
    return length;
}
}  // namespace

engine::GameObject* BuildPoliceCarTemplate(engine::Engine& engine, engine::GameObject* policeFollow, int layer) {
    CarTemplatePlan plan;
    plan.name = "PoliceCar";
    plan.tag = "Police";
    plan.layer = layer;
    plan.drive = DriveWheels::All;
    plan.bodyMaterial = engine::MakeMaterial("police", engine::Color::Rgb(30, 40, 90));
    engine::GameObject* root = BuildCarTemplate(engine, plan);
    auto* car = root->GetComponent<VehicleController>();
    car->handlingOverride = static_cast<int>(HandlingPreset::SemiArcade);
    car->maximumSpeed = 150;
    car->engineTorque = 2600;
    car->useFuel = false;
    root->AddComponent<PoliceChaser>()->policeFollow = policeFollow;
    return root;
}

const std::vector<PoliceChaser*>& PoliceChaser::All() { return Registry(); }
long PoliceChaser::RamsLanded() { return g_ramsLanded; }

void PoliceChaser::OnEnable() {
    Registry().push_back(this);
    car_ = gameObject().GetComponent<VehicleController>();
    if (car_) car_->inputSource = &input_;
    // Whoever built it, a car the police drive carries the siren.
    sounds_ = gameObject().GetComponent<CarSounds>();
    if (sounds_) sounds_->siren = true;
    if (!roads) roads = gameObject().engine().FindComponent<RoadNetwork>();
    traffic_ = gameObject().engine().FindComponent<TrafficSpawner>();
    body_ = gameObject().GetComponentInChildren<engine::BoxCollider>();
    route_.reserve(256);
    turned_.reserve(256);
    sincePlan_ = 1e9f;
}

void PoliceChaser::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    if (car_ && car_->inputSource == &input_) car_->inputSource = nullptr;
}

void PoliceChaser::Plan(engine::Vec3 from, engine::Vec3 heading, engine::Vec3 to, const engine::Vec3* toHeading) {
    sincePlan_ = 0;
    steering_.Restart();
    offRoad_ = roads && roads->laneCount() > 0 ? roads->Nearest(from).distance : 0;
    route_.clear();
    if (!roads || roads->laneCount() == 0) {
        route_.push_back(to);  // no roads: straight at the player
        return;
    }
    float v = std::abs(car_->speedKmh()) / 3.6f;
    engine::Vec3 forward = Flat(heading).Normalized();
    // Which lane the car is on is not always plain (inside a junction, after a
    // scuffle): ways starting along the car, back from it, along its motion and
    // towards the player are weighed. One that starts the other way means turning
    // round, which only a slow car does and which costs a stop and the way back.
    // The player's lane is weighed the same way: the one it faces, or simply the
    // nearest (a car swerving, or driving the wrong way).
    const engine::Vec3 starts[] = {forward, forward * -1.0f, Flat(to - from).Normalized()};
    // Each end is looked up on the lanes once; a way between the same two lane spots
    // as one already weighed is the same way, and is not searched again.
    const LanePosition goals[] = {roads->Nearest(to, toHeading, true), roads->Nearest(to, nullptr, true)};
    LanePosition startOn[3];
    struct Tried {
        LanePosition start, goal;
        int from;  // the start's direction, which picks the way out of a junction
    };
    Tried tried[6];
    int triedCount = 0;
    auto same = [](const LanePosition& a, const LanePosition& b) { return a.lane == b.lane && a.s == b.s; };
    float best = 1e30f;
    bool turning = false;
    for (int k = 0; k < 6; ++k) {
        engine::Vec3 start = starts[k / 2];
        if (start.LengthSquared() < 0.5f) continue;
        if (k % 2 == 0) startOn[k / 2] = roads->Nearest(from, &start);
        const LanePosition& on = startOn[k / 2];
        const LanePosition& goal = goals[k % 2];
        bool again = false;
        for (int i = 0; i < triedCount; ++i)
            again |= same(tried[i].start, on) && same(tried[i].goal, goal) &&
                     (tried[i].from == k / 2 || (on.lane >= 0 && !roads->lane(on.lane).connector));
        if (again) continue;
        tried[triedCount++] = {on, goal, k / 2};
        if (!roads->FindRoute(on, from, start, goal, to, turned_)) continue;
        engine::Vec3 lane = turned_.size() > 1 ? Flat(turned_[1] - turned_[0]).Normalized() : forward;
        bool turnRound = Dot(lane, forward) < 0.3f;
        if (turnRound && v > 8) continue;
        float cost = RouteLength(turned_) + (turnRound ? kTurnRoundCost : 0);
        if (cost < best) {
            best = cost;
            turning = turnRound;
            route_.swap(turned_);
        }
    }
    if (route_.empty()) {
        route_.push_back(to);
        return;
    }
    // Once begun, a turn round is held a while, or a car halfway round would change
    // its mind. A long way round to a player close by is not driven at speed: the car
    // slows so that it can turn round at the next plan.
    if (turning) sincePlan_ = -2;
    detour_ = best > 3 * Distance(Flat(from), Flat(to)) + 60;
    // A turn the car is already too fast and too close to make is not taken: it goes
    // straight on over the junction ahead and the way is planned from the far side.
    float make = steering_.CornerSpeed(route_, route_.size() - 1, from, chaseSpeed) / 3.6f;
    if (make < v - 5) {
        int beyond = StraightOnFrom(from, forward);
        if (beyond >= 0) {
            engine::Vec3 restart = roads->PointAt(beyond, std::min(5.0f, roads->lane(beyond).length));
            if (roads->FindRoute(restart, forward, to, turned_, toHeading)) {
                route_.swap(turned_);
                route_.insert(route_.begin(), from);
            }
        }
    }
}

// A traffic car ahead that the police do not drive through is passed on its left,
// as a police car overtakes: the shift to add to the aim point.
engine::Vec3 PoliceChaser::Overtake() const {
    if (!traffic_ || !body_) return {};
    engine::Transform& t = car_->transform();
    engine::Vec3 pos = t.position(), forward = Flat(t.forward()).Normalized();
    engine::Vec3 right{forward.z, 0, -forward.x};
    for (const TrafficCar* other : traffic_->cars()) {
        if (!other->gameObject().activeInHierarchy() || !other->bodyCollider) continue;
        engine::Vec3 rel = Flat(other->transform().position() - pos);
        float along = Dot(rel, forward), side = Dot(rel, right);
        if (along < 0 || along > 18 || std::abs(side) > 2.6f) continue;
        if (engine::Physics::GetIgnoreCollision(*other->bodyCollider, *body_)) continue;
        return right * ((side > 0 ? -1.0f : 1.0f) * 3.5f);
    }
    return {};
}

// The road lane beyond the junction at the end of the car's lane, straight on; -1
// inside a junction or where the road does not go on.
int PoliceChaser::StraightOnFrom(engine::Vec3 from, engine::Vec3 forward) const {
    LanePosition on = roads->Nearest(from, &forward);
    if (on.lane < 0 || roads->lane(on.lane).connector) return -1;
    for (int through : roads->lane(on.lane).next) {
        const Lane& c = roads->lane(through);
        if (c.points.size() < 2 || c.next.size() != 1) continue;
        if (Dot(Flat(c.points.back() - c.points.front()).Normalized(), forward) > 0.9f) return c.next.front();
    }
    return -1;
}

// Where to drive over the last stretch: where the player will be by the time the
// police get there, so a moving car is met rather than followed round.
engine::Vec3 PoliceChaser::ApproachPoint(const VehicleController& player) const {
    engine::Vec3 at = player.transform().position();
    engine::Vec3 v = player.rigidbody() ? Flat(player.rigidbody()->velocity()) : engine::Vec3{};
    float closing = std::max(5.0f, std::abs(car_->speedKmh()) / 3.6f);
    float lead = std::clamp(distanceToPlayer_ / closing, 0.0f, 1.0f);
    return at + v * lead;
}

// Stuck for good (wedged, on its roof, lost off the road) is told by the car getting
// no nearer along its route while it wants to move; after recoverAfter seconds of
// that it is put back on a lane.
void PoliceChaser::WatchHeadway(float dt, bool wantsToMove, float routeLeft) {
    bool lost = offRoad_ > 6 && distanceToPlayer_ > 30;  // off the tarmac, not closing in
    bool moving = std::abs(car_->speedKmh()) > 25;
    if (routeLeft > bestLeft_ + 20) bestLeft_ = routeLeft;  // a new, longer way
    if (!wantsToMove || (!lost && (moving || routeLeft < bestLeft_ - 4))) {
        bestLeft_ = routeLeft;
        noHeadway_ = 0;
        return;
    }
    noHeadway_ += dt;
    // On its roof or lost it is put back at once; against a wall or a car it gets a
    // few tries at backing off and passing first.
    bool wrecked = car_->transform().up().y < 0.5f;
    if (noHeadway_ > ((lost || wrecked) ? recoverAfter : 3 * recoverAfter)) PutBackOnLane();
}

void PoliceChaser::PutBackOnLane() {
    noHeadway_ = 0;
    sincePlan_ = 1e9f;
    if (!roads || roads->laneCount() == 0) return;
    engine::Transform& t = car_->transform();
    engine::Vec3 heading = t.forward();
    LanePosition at = roads->Nearest(t.position(), &heading);
    engine::Vec3 dir;
    engine::Vec3 p = roads->PointAt(at.lane, at.s, &dir);
    t.SetPosition(p + engine::Vec3{0, 0.5f, 0});
    t.SetRotation(engine::LookRotation(Flat(dir).Normalized()));
    if (auto* rb = car_->rigidbody()) {
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
    }
    offRoad_ = 0;
}

// The job among the police on duty decides where the car is bound. A cut-off car
// heads for the junction ahead of the player until it is close; a boxing car for its
// place round the slow player; a searching one for the last-seen spot.
bool PoliceChaser::Goal(const VehicleController& player, float dt, engine::Vec3& goal) {
    engine::Vec3 at = player.transform().position(), forward = player.transform().forward();
    rank_ = 0;
    int count = 0;
    for (const PoliceChaser* other : All()) {
        if (other != this && !other->chasing_) continue;
        ++count;
        if (other != this && other->distanceToPlayer_ < distanceToPlayer_) ++rank_;
    }
    playerSlowFor_ = std::abs(player.speedKmh()) < PoliceTactics::kBoxInKmh ? playerSlowFor_ + dt : 0;
    role_ = aggressive ? PoliceTactics::ChooseRole(rank_, count, playerSlowFor_) : PoliceRole::Chase;
    if (searching_) {
        goal = searchAt_;
        return true;
    }
    if (role_ == PoliceRole::CutOff && distanceToPlayer_ > PoliceTactics::kCutOffFrom && roads &&
        PoliceTactics::JunctionAhead(*roads, at, forward, 40, goal))
        return true;
    if (role_ == PoliceRole::BoxIn && distanceToPlayer_ < 60) {
        goal = PoliceTactics::BoxSlot(rank_, at, forward);
        return true;
    }
    goal = at;
    return false;
}

// The blow goes through the physics: a push across the player's car and a turn about
// its upright, as impulses on its body; the police car takes the push back.
void PoliceChaser::LandRam(VehicleController& player) {
    sinceRam_ = 0;
    ++g_ramsLanded;
    engine::Rigidbody* body = player.rigidbody();
    if (!body) return;
    engine::Rigidbody* own = car_->rigidbody();
    PoliceTactics::Kick kick =
        PoliceTactics::RamKick(car_->transform().position(), own ? own->velocity() : engine::Vec3{},
                               player.transform().position(), player.transform().forward(), body->velocity());
    body->AddForce(kick.push, engine::ForceMode::VelocityChange);
    // A car's turning inertia about its upright, as a box of 4.5 by 1.8 m.
    constexpr float kBoxInertia = (4.5f * 4.5f + 1.8f * 1.8f) / 12;
    body->AddTorque(kick.spin * (body->mass * kBoxInertia), engine::ForceMode::Impulse);
    if (own) own->AddForce(kick.push * (-0.3f * body->mass), engine::ForceMode::Impulse);
}

void PoliceChaser::FixedUpdate() {
    input_.Clear();
    VehicleController* player = PlayerVehicle();
    chasing_ = car_ && player && player != car_ && policeFollow && policeFollow->activeInHierarchy();
    if (sounds_) sounds_->sirenOn = chasing_;
    if (!chasing_) {
        input_.brake = car_ && std::abs(car_->speedKmh()) > 1 ? 1.0f : 0.0f;
        noHeadway_ = 0;
        return;
    }
    float dt = engine::Time::fixedDeltaTime();
    engine::Transform& t = car_->transform();
    engine::Vec3 pos = t.position();
    engine::Vec3 target = player->transform().position();
    engine::Vec3 playerForward = player->transform().forward();
    distanceToPlayer_ = Distance(Flat(pos), Flat(target));
    float kmh = car_->speedKmh();
    sinceRam_ += dt;
    engine::Vec3 goal;
    bool elsewhere = Goal(*player, dt, goal);

    sincePlan_ += dt;
    // Close to the player, or off the road, the way is planned more often.
    float interval = distanceToPlayer_ < 80 ? std::min(replanInterval, 0.25f)
                     : offRoad_ > 6         ? std::min(replanInterval, 0.5f)
                                            : replanInterval;
    StepMark now = ThisStep(gameObject().engine());
    if (route_.empty() || (sincePlan_ >= interval && !(g_plannedIn == now))) {
        g_plannedIn = now;
        Plan(pos, t.forward(), goal, elsewhere ? nullptr : &playerForward);
    }

    steering_.cornerSpeed = cornerSpeed;
    engine::Vec3 aim = steering_.Aim(route_, pos, kmh);
    // The route's last hop, from the lane to the goal, is the approach, not a corner:
    // only the lanes before it are braked for.
    float wanted = steering_.CornerSpeed(route_, route_.size() - 1, pos, chaseSpeed);
    float byRoad = steering_.LengthAhead(route_, route_.size(), pos);
    float playerKmh = std::abs(player->speedKmh());
    if (elsewhere) {
        // Bound for a spot: drive up to it and stop there.
        float left = Distance(Flat(pos), Flat(goal));
        if (left < 20 && byRoad < left * 1.05f + 2) aim = goal;
        wanted = std::min(wanted, std::max(0.0f, (left - 2) * 3.0f));
    } else {
        bool inSight = distanceToPlayer_ < 25 && byRoad < distanceToPlayer_ * 1.05f + 2;  // the same stretch of road
        if (inSight) aim = ApproachPoint(*player);
        engine::Vec3 ramAt;
        bool ramming = aggressive && sinceRam_ > PoliceTactics::kRamCooldown &&
                       PoliceTactics::RamAim(pos, kmh, target, playerForward, playerKmh, ramAt);
        if (ramming) {
            // Caught at speed: drive into the player's rear quarter, a little faster.
            aim = ramAt;
            wanted = std::min(wanted + 20, playerKmh + 20);
            if (PoliceTactics::Touching(pos, target, playerForward)) LandRam(*player);
        } else if (sinceRam_ < PoliceTactics::kDropBack) {
            wanted = std::min(wanted, std::max(0.0f, playerKmh - 30));  // falls back after the blow
        } else if (Dot(Flat(pos - target), Flat(playerForward).Normalized()) > 3 && distanceToPlayer_ < 30) {
            // In front of the player it never stops in its path: going its way it drives
            // on (round the block, to come in behind); coming at it, it passes it by.
            if (Dot(Flat(t.forward()), Flat(playerForward)) < 0) {
                engine::Vec3 f = Flat(t.forward()).Normalized();
                aim = aim + engine::Vec3{f.z, 0, -f.x} * 3.0f;
                wanted = std::min(wanted, 35.0f);
            } else {
                wanted = std::max(wanted, 25.0f);
            }
        } else {
            // Near the player: match its speed and settle just behind it, closer up
            // to a car that has slowed right down.
            float keep = playerSlowFor_ >= PoliceTactics::kBoxInAfter ? std::min(followDistance, 6.0f) : followDistance;
            float gap = distanceToPlayer_ - keep;
            // Closer than that it drops back a little rather than shove the player's car.
            if (gap < 40) wanted = std::min(wanted, std::max(0.0f, playerKmh + gap * (gap > 0 ? 2.5f : 6.0f)));
            if (detour_ && distanceToPlayer_ < 40) wanted = std::min(wanted, 25.0f);
        }
    }
    // Traffic it may not drive through is overtaken.
    engine::Vec3 pass = Overtake();

    aim = aim + pass;
    if (steering_.Drive(*car_, aim, wanted, dt, input_)) sincePlan_ = 1e9f;
    // Waiting at its spot is not being stuck.
    WatchHeadway(dt, wanted > 5, byRoad);
}

}  // namespace platform
