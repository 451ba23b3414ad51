#pragma once
// A driving rig without any game logic: the city, the player's car at the start
// marker, a police car after it (chasing from the start) and traffic round it. Tests,
// benchmarks and tools use it to run the vehicle package the way a chase does.
#include <cstdint>
#include <vector>

#include "platform/traffic/police_chaser.h"
#include "platform/traffic/traffic_spawner.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/city_builder.h"

namespace fuelrun {

struct DriveRigPlan {
    CityOptions city;
    int trafficCars = 20;
    bool police = true;
    engine::Vec3 policeOffset{-60, 0, -60};  // from the start, snapped to the nearest road
    int policeCars = 1;                      // more come from the other corners round the start
    bool aggressivePolice = false;           // ramming, cutting off and boxing in, as at a high heat
    uint32_t trafficSeed = 3;
    float trafficRadius = 0;  // 0 keeps the spawner's own ring
};

struct DriveRig {
    City city;
    platform::VehicleController* player = nullptr;
    platform::VehicleController* police = nullptr;  // the first
    std::vector<platform::VehicleController*> policeCars;
    platform::TrafficSpawner* traffic = nullptr;
    engine::GameObject* policeFollow = nullptr;
};

// Needs a physics world in the engine (backends::InstallBulletPhysics).
DriveRig BuildDriveRig(engine::Engine& engine, const DriveRigPlan& plan = {});

}  // namespace fuelrun
