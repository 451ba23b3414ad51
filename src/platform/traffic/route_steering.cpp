#include "platform/traffic/route_steering.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "platform/traffic/traffic_spawner.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {
using engine::Vec3;
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
constexpr float kTurnWindow = 10;   // metres over which a change of direction counts as one corner
constexpr float kGentleTurn = 20;   // degrees: taken at full speed
constexpr float kKmh = 3.6f;
}  // namespace

namespace {
// Degrees from the car's heading to a point, positive to the right.
float BearingTo(const VehicleController& car, Vec3 point) {
    const engine::Transform& t = car.transform();
    Vec3 local = t.rotation().Conjugate().Rotate(point - t.position());
    return std::atan2(local.x, local.z) * engine::kRadToDeg;
}
}  // namespace

float SpeedBehindTraffic(const TrafficSpawner& traffic, const VehicleController& car, float braking) {
    const engine::Transform& t = car.transform();
    Vec3 pos = t.position(), forward = Flat(t.forward()).Normalized(), right = Flat(t.right()).Normalized();
    float allowed = 1e9f;
    for (const TrafficCar* other : traffic.cars()) {
        if (!other->gameObject().activeInHierarchy()) continue;
        Vec3 rel = Flat(other->transform().position() - pos);
        float along = Dot(rel, forward), side = Dot(rel, right);
        if (along < 0 || along > 45 || std::abs(side) > 2.4f) continue;
        float sameWay = Dot(Flat(other->transform().forward()).Normalized(), forward);
        if (sameWay < 0.7f) continue;
        float gap = std::max(0.0f, along - other->length - 3);
        allowed = std::min(allowed, (std::sqrt(2 * braking * gap) + other->speed * std::max(0.0f, sameWay)) * kKmh);
    }
    return allowed;
}

float SteerTowards(const VehicleController& car, Vec3 point) {
    return std::clamp(BearingTo(car, point) / 30.0f, -1.0f, 1.0f);
}

Vec3 RouteSteering::Aim(const std::vector<Vec3>& route, Vec3 position, float kmh) {
    if (route.empty()) return position;
    // Short enough in a tight turn that the line to the aim point clears the corner's
    // buildings.
    float lookAhead = std::clamp(3 + std::abs(kmh) / kKmh * 0.4f, 4.0f, 14.0f);
    while (index_ + 1 < route.size() && Distance(Flat(route[index_]), Flat(position)) < lookAhead) ++index_;
    // The segment under the car: the car has passed the start of the next one.
    while (progress_ + 2 < route.size() &&
           Dot(Flat(position - route[progress_ + 1]), Flat(route[progress_ + 2] - route[progress_ + 1])) > 0)
        ++progress_;
    return route[std::min(index_, route.size() - 1)];
}

float RouteSteering::OffRoute(const std::vector<Vec3>& route, Vec3 position) const {
    if (route.empty()) return 1e9f;
    if (progress_ + 1 >= route.size()) return Distance(Flat(position), Flat(route.back()));
    Vec3 a = Flat(route[progress_]), b = Flat(route[progress_ + 1]), p = Flat(position);
    Vec3 ab = b - a;
    float t = ab.LengthSquared() > 1e-6f ? std::clamp(Dot(p - a, ab) / ab.LengthSquared(), 0.0f, 1.0f) : 0.0f;
    return Distance(p, a + ab * t);
}

void RouteSteering::DropPassed(std::vector<Vec3>& route) {
    size_t passed = std::min(index_, progress_);
    if (passed < 32) return;
    size_t drop = passed - 2;
    route.erase(route.begin(), route.begin() + static_cast<std::ptrdiff_t>(drop));
    index_ -= drop;
    progress_ -= drop;
}

float RouteSteering::LengthAhead(const std::vector<Vec3>& route, size_t end, Vec3 position) const {
    float length = 0;
    Vec3 prev = position;
    for (size_t i = index_; i < end && i < route.size(); ++i) {
        length += Distance(Flat(prev), Flat(route[i]));
        prev = route[i];
    }
    return length;
}

float RouteSteering::CornerSpeed(const std::vector<Vec3>& route, size_t end, Vec3 position, float topKmh) const {
    end = std::min(end, route.size());
    float top = topKmh / kKmh, corner = cornerSpeed / kKmh;
    float reach = top * top / (2 * braking) + kTurnWindow;
    // The route ahead as segments: where each starts (metres from the car, negative
    // for the one the car is on) and its heading. Measured on the route itself, from
    // the segment under the car, so a corner stays in view until it is driven.
    struct Segment {
        float start;
        Vec3 dir;
    };
    Segment segments[96];
    int count = 0;
    float travelled = 0;
    bool onCar = true;
    for (size_t i = progress_ + 1; i < end && count < 96 && travelled < reach + kTurnWindow; ++i) {
        Vec3 seg = Flat(route[i] - route[i - 1]);
        float len = seg.Length();
        if (len < 0.3f) continue;
        Vec3 dir = seg / len;
        if (onCar) travelled = -Dot(Flat(position - route[i - 1]), dir);
        onCar = false;
        segments[count++] = {travelled, dir};
        travelled += len;
    }
    float allowed = top;
    for (int k = 0; k < count && segments[k].start < reach; ++k) {
        // Heading change across the next few metres: a bend drawn as many short
        // segments is one corner.
        int j = k;
        while (j + 1 < count && segments[j + 1].start <= segments[k].start + kTurnWindow) ++j;
        float cosA = std::clamp(Dot(segments[k].dir, segments[j].dir), -1.0f, 1.0f);
        float degrees = std::acos(cosA) * engine::kRadToDeg;
        if (degrees < kGentleTurn) continue;
        float v = std::max(corner * 0.8f, corner + (top - corner) * std::max(0.0f, 1 - degrees / 90));
        allowed = std::min(allowed, std::sqrt(v * v + 2 * braking * std::max(0.0f, segments[k].start)));
    }
    return allowed * kKmh;
}

bool RouteSteering::Drive(VehicleController& car, Vec3 aim, float wanted, float dt, VehicleInput& in) {
    float kmh = car.speedKmh();
    // Out of a back-off the car passes the obstacle to one side, the other side the
    // next time.
    if (swerveLeft_ > 0) {
        swerveLeft_ -= std::max(std::abs(kmh) / kKmh, 1.0f) * dt;  // and gives up after a while
        Vec3 pos = car.transform().position();
        Vec3 on = Flat(aim - pos);
        aim = pos + on.Normalized() * std::min(on.Length(), 6.0f) + swerve_ * 3.5f;
    }
    float bearing = BearingTo(car, aim);
    float steer = std::clamp(bearing / 30.0f, -1.0f, 1.0f);
    if (reverseTime_ > 0) {
        // Backing off swings the nose towards the aim and the side it will pass on.
        reverseTime_ -= dt;
        in.brake = 1;
        in.steer = std::clamp(-steer - swerveSide_, -1.0f, 1.0f);
        if (reverseTime_ <= 0) swerveLeft_ = 12;  // metres, about past a car
        return false;
    }
    bool pushing = wanted > 5 && std::abs(kmh) < 2;
    stuckTime_ = pushing ? stuckTime_ + dt : 0;
    bool stuck = stuckTime_ > 1.5f;
    if (stuck) {
        stuckTime_ = 0;
        reverseTime_ = 1.8f;
        swerveSide_ = -swerveSide_;
        swerve_ = car.transform().right() * swerveSide_;
        swerve_.y = 0;
    }
    // A target beside or behind the car is turned towards slowly, at full lock.
    if (std::abs(bearing) > 70) wanted = std::min(wanted, 15.0f);
    in.steer = steer;
    float err = wanted - kmh;
    if (err > 0) in.throttle = std::clamp(err * 0.15f, 0.0f, 1.0f);
    else in.brake = std::clamp(-err * 0.1f, 0.0f, 1.0f);
    if (wanted < 1 && std::abs(kmh) < 3) {
        in.throttle = 0;
        in.brake = 0;
        in.handbrake = 1;  // standing where it wants to be
    }
    return stuck;
}

}  // namespace platform
