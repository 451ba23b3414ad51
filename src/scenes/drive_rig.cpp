/*
 * Assembles the rig in order of need: the city first, then the player's car at its start marker,
 * then the optional police car and traffic, both placed from that marker and using the city's
 * roads. Parts the plan leaves out stay null in the returned rig.
 */
#include "scenes/drive_rig.h"

#include "platform/vehicle/car_template.h"
#include "platform/vehicle/player_vehicle.h"

namespace fuelrun {

DriveRig BuildDriveRig(engine::Engine& engine, const DriveRigSpec& plan) {
    DriveRig rig;
    rig.city = BuildCity(engine, plan.city);
    engine::Transform& start = rig.city.startMarker->transform();
    auto* carTemplate = platform::BuildCarTemplate(engine, {})->GetComponent<platform::VehicleController>();
    rig.player = platform::SpawnPlayerVehicle(*carTemplate, start.position(), start.rotation());

    // Created even without police, so callers find this object in either case.
    rig.policeFollow = engine.CreateObject("policeFollowCol");
    if (plan.police) {
        engine::GameObject* policeTemplate = platform::BuildPoliceCarTemplate(engine, rig.policeFollow);
        engine::Vec3 want = start.position() + plan.policeOffset;
        // The wanted point may lie inside a block. Nearest turns it into a lane and a distance
        // along it, and PointAt turns that back into a position and the lane's direction, so the
        // car starts on a road and facing along it.
        platform::LanePosition at = rig.city.roads->Nearest(want);
        engine::Vec3 dir;
        engine::Vec3 pos = rig.city.roads->PointAt(at.lane, at.s, &dir);
        rig.police = platform::SpawnVehicle(*policeTemplate->GetComponent<platform::VehicleController>(), pos,
                                            engine::LookRotation(dir), false, true, true);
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
