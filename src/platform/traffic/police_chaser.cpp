#include "platform/traffic/police_chaser.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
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
    sincePlan_ = 1e9f;
}

void PoliceChaser::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    if (car_ && car_->inputSource == &input_) car_->inputSource = nullptr;
}

void PoliceChaser::Plan(engine::Vec3 from, engine::Vec3 heading, engine::Vec3 to) {
    sincePlan_ = 0;
    routeIndex_ = 0;
    if (!roads || !roads->FindRoute(from, heading, to, route_)) {
        route_.clear();
        route_.push_back(to);  // no roads: straight at the player
    }
}

float PoliceChaser::SteerTowards(engine::Vec3 point) const {
    engine::Transform& t = car_->transform();
    engine::Vec3 local = t.rotation().Conjugate().Rotate(point - t.position());
    float angle = std::atan2(local.x, local.z) * engine::kRadToDeg;
    return std::clamp(angle / 30.0f, -1.0f, 1.0f);
}

// Sharpest change of direction on the route within the next metres, in degrees.
float PoliceChaser::CornerAhead(float distance) const {
    float sharpest = 0, travelled = 0;
    engine::Vec3 pos = car_->transform().position();
    engine::Vec3 prevDir = Flat(car_->transform().forward()).Normalized();
    engine::Vec3 prev = pos;
    for (size_t i = routeIndex_; i < route_.size() && travelled < distance; ++i) {
        engine::Vec3 seg = Flat(route_[i] - prev);
        float len = seg.Length();
        if (len < 0.5f) continue;
        engine::Vec3 dir = seg / len;
        if (travelled > 3) {
            float cosA = std::clamp(Dot(dir, prevDir), -1.0f, 1.0f);
            sharpest = std::max(sharpest, std::acos(cosA) * engine::kRadToDeg);
        }
        travelled += len;
        prevDir = dir;
        prev = route_[i];
    }
    return sharpest;
}

void PoliceChaser::FixedUpdate() {
    input_.Clear();
    VehicleController* player = PlayerVehicle();
    chasing_ = car_ && player && player != car_ && policeFollow && policeFollow->activeInHierarchy();
    if (!chasing_) {
        input_.brake = car_ && std::abs(car_->speedKmh()) > 1 ? 1.0f : 0.0f;
        return;
    }
    float dt = engine::Time::fixedDeltaTime();
    engine::Transform& t = car_->transform();
    engine::Vec3 pos = t.position();
    engine::Vec3 target = player->transform().position();
    distanceToPlayer_ = Distance(Flat(pos), Flat(target));
    float kmh = car_->speedKmh();

    sincePlan_ += dt;
    if (sincePlan_ >= replanInterval || route_.empty()) Plan(pos, t.forward(), target);

    // Follow the route: skip points already passed, aim at one a little way on.
    float lookAhead = std::clamp(4 + std::abs(kmh) / 3.6f * 0.5f, 5.0f, 16.0f);
    while (routeIndex_ + 1 < route_.size() && Distance(Flat(route_[routeIndex_]), Flat(pos)) < lookAhead)
        ++routeIndex_;
    engine::Vec3 aim = route_[std::min(routeIndex_, route_.size() - 1)];
    if (distanceToPlayer_ < 20) aim = target;  // close in: straight for the player

    float wanted = chaseSpeed;
    float corner = CornerAhead(std::max(15.0f, std::abs(kmh) / 3.6f * 2.5f));
    if (corner > 20) wanted = std::min(wanted, cornerSpeed + (chaseSpeed - cornerSpeed) * std::max(0.0f, 1 - corner / 90));
    // Near the player: match its speed and settle just behind it.
    float playerKmh = std::abs(player->speedKmh());
    float gap = distanceToPlayer_ - followDistance;
    if (gap < 40) wanted = std::min(wanted, playerKmh + std::max(0.0f, gap) * 2.5f);

    float steer = SteerTowards(aim);
    // Stuck against a wall or a car: back off with the wheels turned the other way.
    if (reverseTime_ > 0) {
        reverseTime_ -= dt;
        input_.brake = 1;
        input_.steer = -steer;
        return;
    }
    bool pushing = wanted > 5 && std::abs(kmh) < 2;
    stuckTime_ = pushing ? stuckTime_ + dt : 0;
    if (stuckTime_ > 1.5f) {
        stuckTime_ = 0;
        reverseTime_ = 1.2f;
        sincePlan_ = 1e9f;
    }
    // A target behind the car is turned towards slowly, at full lock.
    if (std::abs(steer) >= 1) wanted = std::min(wanted, 20.0f);
    input_.steer = steer;
    float err = wanted - kmh;
    if (err > 0) input_.throttle = std::clamp(err * 0.15f, 0.0f, 1.0f);
    else input_.brake = std::clamp(-err * 0.1f, 0.0f, 1.0f);
    if (wanted < 1 && std::abs(kmh) < 3) {
        input_.throttle = 0;
        input_.brake = 0;
        input_.handbrake = 1;  // parked behind the player
    }
}

}  // namespace platform
