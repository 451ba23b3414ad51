#include "platform/traffic/lane_autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "platform/traffic/traffic_spawner.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {
constexpr float kRouteAhead = 250;  // metres of wandering route kept ahead of the car
constexpr float kLostRoute = 10;    // metres off the route before it is planned again
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

void LaneAutopilot::OnEnable() {
    car_ = gameObject().GetComponent<VehicleController>();
    if (car_) car_->inputSource = &input_;
    if (!roads) roads = gameObject().engine().FindComponent<RoadNetwork>();
    traffic_ = gameObject().engine().FindComponent<TrafficSpawner>();
    draw_.seed(seed);
    steering_.braking = 4;  // a driver who brakes in good time
    route_.clear();
    route_.reserve(256);
    sincePlan_ = 1e9f;
}

void LaneAutopilot::OnDisable() {
    if (car_ && car_->inputSource == &input_) car_->inputSource = nullptr;
}

// Starts a wandering route on the lane under the car, then adds lanes as drawn.
void LaneAutopilot::Wander(engine::Vec3 position, engine::Vec3 heading) {
    route_.clear();
    steering_.Restart();
    LanePosition at = roads->Nearest(position, &heading);
    if (at.lane < 0) return;
    const Lane& lane = roads->lane(at.lane);
    route_.push_back(roads->PointAt(at.lane, at.s));
    for (size_t i = 0; i < lane.points.size(); ++i)
        if (lane.distances[i] > at.s) route_.push_back(lane.points[i]);
    lastLane_ = at.lane;
    ExtendWander();
}

void LaneAutopilot::ExtendWander() {
    if (lastLane_ < 0) return;
    float ahead = steering_.LengthAhead(route_, route_.size(), car_->transform().position());
    while (ahead < kRouteAhead) {
        const std::vector<int>& next = roads->lane(lastLane_).next;
        if (next.empty()) return;  // a dead end: the car stops at its end
        int pick = next[std::uniform_int_distribution<size_t>(0, next.size() - 1)(draw_)];
        const Lane& lane = roads->lane(pick);
        for (size_t i = 1; i < lane.points.size(); ++i) route_.push_back(lane.points[i]);
        ahead += lane.length;
        lastLane_ = pick;
    }
}

void LaneAutopilot::PlanToTarget(engine::Vec3 position, engine::Vec3 heading, engine::Vec3 to) {
    sincePlan_ = 0;
    steering_.Restart();
    lastLane_ = -1;  // wandering starts afresh afterwards
    targetAt_ = to;
    if (!roads->FindRoute(position, heading, targetAt_, route_)) route_.assign(1, targetAt_);
}

float LaneAutopilot::SpeedForTraffic() const {
    if (!traffic_ || patience_ < 0) return 1e9f;
    return SpeedBehindTraffic(*traffic_, *car_, steering_.braking);
}

void LaneAutopilot::FixedUpdate() {
    input_.Clear();
    if (!car_ || !roads || roads->laneCount() == 0) return;
    if (!car_->canControl) {
        steering_.Hold();
        return;
    }
    float dt = engine::Time::fixedDeltaTime();
    engine::Transform& t = car_->transform();
    engine::Vec3 pos = t.position();
    float kmh = car_->speedKmh();

    engine::GameObject* goal = target ? target() : nullptr;
    bool chasingTarget = goal && goal->activeInHierarchy();
    sincePlan_ += dt;
    if (chasingTarget) {
        engine::Vec3 to = goal->transform().position();
        bool moved = Distance(Flat(to), Flat(targetAt_)) > 2;
        if (route_.empty() || moved || sincePlan_ > 1) PlanToTarget(pos, t.forward(), to);
    } else {
        if (route_.empty() || lastLane_ < 0 || steering_.OffRoute(route_, pos) > kLostRoute) Wander(pos, t.forward());
        steering_.DropPassed(route_);
        ExtendWander();
    }
    if (route_.empty()) return;

    engine::Vec3 aim = steering_.Aim(route_, pos, kmh);
    float wanted = steering_.CornerSpeed(route_, route_.size(), pos, topSpeed);
    float forTraffic = SpeedForTraffic();
    // A driver kept standing behind a car that does not move goes round it.
    patience_ = forTraffic < 5 && std::abs(kmh) < 3 ? patience_ + dt : patience_ < 0 ? patience_ + dt : 0;
    if (patience_ > 4) patience_ = -3;
    wanted = std::min(wanted, forTraffic);
    if (chasingTarget) {
        // Arrive at the target, not circle it.
        float left = steering_.LengthAhead(route_, route_.size(), pos);
        wanted = std::min(wanted, std::sqrt(2 * steering_.braking * left) * 3.6f + 10);
    }
    if (steering_.Drive(*car_, aim, wanted, dt, input_)) {
        // Backing off an obstacle: the way on is planned again from where it ends up.
        if (chasingTarget) sincePlan_ = 1e9f;
    }
}

}  // namespace platform
