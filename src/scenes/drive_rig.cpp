#include "scenes/drive_rig.h"

#include "platform/vehicle/car_template.h"
#include "platform/vehicle/player_vehicle.h"

namespace fuelrun {

DriveRig BuildDriveRig(engine::Engine& engine, const DriveRigPlan& plan) {
    DriveRig rig;
    rig.city = BuildCity(engine, plan.city);
    engine::Transform& start = rig.city.startMarker->transform();
    auto* carTemplate = platform::BuildCarTemplate(engine, {})->GetComponent<platform::VehicleController>();
    rig.player = platform::SpawnPlayerVehicle(*carTemplate, start.position(), start.rotation());

    rig.policeFollow = engine.CreateObject("policeFollowCol");
    if (plan.police) {
        engine::GameObject* policeTemplate = platform::BuildPoliceCarTemplate(engine, rig.policeFollow);
        // The first from policeOffset, the others from the same distance round the start.
        const engine::Vec3 o = plan.policeOffset;
        const engine::Vec3 offsets[] = {o, {-o.x, 0, o.z}, {o.x, 0, -o.z}, {-o.x, 0, -o.z}};
        for (int i = 0; i < plan.policeCars; ++i) {
            engine::Vec3 want = start.position() + offsets[i % 4];
            platform::LanePosition at = rig.city.roads->Nearest(want);
            engine::Vec3 dir;
            engine::Vec3 pos = rig.city.roads->PointAt(at.lane, at.s, &dir);
            auto* police = platform::SpawnVehicle(*policeTemplate->GetComponent<platform::VehicleController>(), pos,
                                                  engine::LookRotation(dir), false, true, true);
            if (auto* driver = police ? police->gameObject().GetComponent<platform::PoliceChaser>() : nullptr)
                driver->aggressive = plan.aggressivePolice;
            rig.policeCars.push_back(police);
        }
        if (!rig.policeCars.empty()) rig.police = rig.policeCars.front();
    }
    if (plan.trafficCars > 0) {
        engine::GameObject* spawner = engine.CreateObject("TrafficSpawner");
        spawner->transform().localPosition = start.position();
        rig.traffic = spawner->AddComponent<platform::TrafficSpawner>();
        rig.traffic->roads = rig.city.roads;
        rig.traffic->maxCars = plan.trafficCars;
        rig.traffic->seed = plan.trafficSeed;
        if (plan.trafficRadius > 0) rig.traffic->spawnRadius = plan.trafficRadius;
        // The traffic travels with the player's car, as the play scene arranges it.
        if (rig.player && rig.player->centerOfMass) spawner->SetParent(rig.player->centerOfMass, true);
    }
    return rig;
}

}  // namespace fuelrun
