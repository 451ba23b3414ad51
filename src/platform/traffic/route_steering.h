#pragma once
// Drives a physical car along a line of points on the roads, the way the police and
// the autopilot do: it steers at a point a little way on, keeps under the speed it is
// given, brakes in time for the real corners ahead (the ones it can make at that
// speed) and, when the car stands pushing against something, backs off with the
// wheels turned the other way.
#include <cstddef>
#include <vector>

#include "engine/math.h"
#include "platform/vehicle_input.h"

namespace platform {

class VehicleController;
class TrafficSpawner;

class RouteSteering {
public:
    float cornerSpeed = 30;  // km/h through a right-angle turn
    float braking = 5;       // m/s^2 the car slows with before a corner

    // Forgets the progress along the route (call when the route is replaced).
    void Restart() { index_ = progress_ = 0; }
    size_t index() const { return index_; }

    // Moves past the points the car has reached and returns the one to steer at.
    engine::Vec3 Aim(const std::vector<engine::Vec3>& route, engine::Vec3 position, float kmh);
    // The fastest speed (km/h, at most topKmh) from which the car still slows in time
    // for every corner among the route's points before `end`, within braking reach.
    float CornerSpeed(const std::vector<engine::Vec3>& route, size_t end, engine::Vec3 position, float topKmh) const;
    // Metres along the route from the car to its point before `end`.
    float LengthAhead(const std::vector<engine::Vec3>& route, size_t end, engine::Vec3 position) const;

    // Writes steering and pedals for the wanted speed towards the aim point. Returns
    // true when the car has stood stuck long enough that it now backs off; the caller
    // may then plan a new way.
    bool Drive(VehicleController& car, engine::Vec3 aim, float wantedKmh, float dt, VehicleInput& in);
    bool backingOff() const { return reverseTime_ > 0; }
    // The car is held (by the game, not by an obstacle): it is not stuck.
    void Hold() { stuckTime_ = reverseTime_ = swerveLeft_ = 0; }
    // Distance from the car to the route segment it is on.
    float OffRoute(const std::vector<engine::Vec3>& route, engine::Vec3 position) const;
    // Drops the points the car has long passed, so a route that keeps growing at its
    // end stays short.
    void DropPassed(std::vector<engine::Vec3>& route);

private:
    size_t index_ = 0;     // the point steered at
    size_t progress_ = 0;  // the route segment the car is on
    float stuckTime_ = 0;
    float reverseTime_ = 0;
    float swerveLeft_ = 0;   // after backing off: metres still to pass the obstacle on one side
    float swerveSide_ = 1;
    engine::Vec3 swerve_;    // that side, across the way the car faced
};

// Steering (-1 left .. 1 right) that turns a car at its pose towards a point.
float SteerTowards(const VehicleController& car, engine::Vec3 point);

// The fastest a car may go (km/h) and still stop behind the traffic car it follows
// (ahead in its path and going its way); cars across its way give way themselves.
float SpeedBehindTraffic(const TrafficSpawner& traffic, const VehicleController& car, float braking);

}  // namespace platform
