#include "platform/traffic/police_chaser.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "platform/vehicle/car_template.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {
std::vector<PoliceChaser*>& Registry() {
    static std::vector<PoliceChaser*> all;
    return all;
}
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }
constexpr float kTurnRoundCost = 40;  // metres of road a turn on the spot is worth, standing

float RouteLength(const std::vector<engine::Vec3>& route) {
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i) length += Distance(Flat(route[i - 1]), Flat(route[i]));
    return length;
}
}  // namespace

engine::GameObject* BuildPoliceCarTemplate(engine::Engine& engine, engine::GameObject* policeFollow, int layer) {
    CarTemplateSpec plan;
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

void PoliceChaser::OnEnable() {
    Registry().push_back(this);
    car_ = gameObject().GetComponent<VehicleController>();
    if (car_) car_->inputSource = &input_;
    if (!roads) roads = gameObject().engine().FindComponent<RoadNetwork>();
    route_.reserve(256);
    turned_.reserve(256);
    sincePlan_ = 1e9f;
}

void PoliceChaser::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    if (car_ && car_->inputSource == &input_) car_->inputSource = nullptr;
}

void PoliceChaser::Plan(engine::Vec3 from, engine::Vec3 heading, const VehicleController& player) {
    engine::Vec3 to = player.transform().position();
    engine::Vec3 toHeading = player.transform().forward();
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
    const engine::Vec3* goals[] = {&toHeading, nullptr};
    float best = 1e30f;
    bool turning = false;
    for (int k = 0; k < 6; ++k) {
        engine::Vec3 start = starts[k / 2];
        if (start.LengthSquared() < 0.5f || !roads->FindRoute(from, start, to, turned_, goals[k % 2])) continue;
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
    // A turn the car is already too fast and too close to make is not taken: the way
    // is planned again from where the car can have slowed down.
    float make = steering_.CornerSpeed(route_, route_.size() - 1, from, chaseSpeed) / 3.6f;
    if (make < v - 5) {
        float stopping = (v * v - make * make) / (2 * steering_.braking);
        if (roads->FindRoute(from + forward * stopping, heading, to, turned_, &toHeading)) {
            route_.swap(turned_);
            route_.insert(route_.begin(), from);
        }
    }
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

void PoliceChaser::FixedUpdate() {
    input_.Clear();
    VehicleController* player = PlayerVehicle();
    chasing_ = car_ && player && player != car_ && policeFollow && policeFollow->activeInHierarchy();
    if (!chasing_) {
        input_.brake = car_ && std::abs(car_->speedKmh()) > 1 ? 1.0f : 0.0f;
        noHeadway_ = 0;
        return;
    }
    float dt = engine::Time::fixedDeltaTime();
    engine::Transform& t = car_->transform();
    engine::Vec3 pos = t.position();
    engine::Vec3 target = player->transform().position();
    distanceToPlayer_ = Distance(Flat(pos), Flat(target));
    float kmh = car_->speedKmh();

    sincePlan_ += dt;
    // Close to the player, or off the road, the way is planned more often.
    float interval = distanceToPlayer_ < 80 ? std::min(replanInterval, 0.25f)
                     : offRoad_ > 6         ? std::min(replanInterval, 0.5f)
                                            : replanInterval;
    if (sincePlan_ >= interval || route_.empty()) Plan(pos, t.forward(), *player);

    steering_.cornerSpeed = cornerSpeed;
    engine::Vec3 aim = steering_.Aim(route_, pos, kmh);
    // The route's last hop, from the lane to the player's car, is the approach, not a
    // corner: only the lanes before it are braked for.
    float wanted = steering_.CornerSpeed(route_, route_.size() - 1, pos, chaseSpeed);
    float byRoad = steering_.LengthAhead(route_, route_.size(), pos);
    bool inSight = distanceToPlayer_ < 25 && byRoad < distanceToPlayer_ * 1.05f + 2;  // the same stretch of road
    if (inSight) aim = ApproachPoint(*player);
    // Near the player: match its speed and settle just behind it.
    float playerKmh = std::abs(player->speedKmh());
    float gap = distanceToPlayer_ - followDistance;
    if (gap < 40) wanted = std::min(wanted, playerKmh + std::max(0.0f, gap) * 2.5f);
    if (detour_ && distanceToPlayer_ < 40) wanted = std::min(wanted, 25.0f);

    if (steering_.Drive(*car_, aim, wanted, dt, input_)) sincePlan_ = 1e9f;
    WatchHeadway(dt, wanted > 5, byRoad);
}

}  // namespace platform
