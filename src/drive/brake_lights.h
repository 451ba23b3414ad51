#pragma once
// A car's brake lamps: the body's lamp parts glow brighter while the car brakes, read
// from its controller's brake pedal when it has one (the player, the police) and from
// how fast it slows down for a traffic car.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/mesh_renderer.h"
#include "platform/traffic/traffic_car.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {

class BrakeLights : public engine::Cloneable<BrakeLights> {
public:
    engine::MeshRenderer* body = nullptr;
    platform::VehicleController* car = nullptr;  // the brake pedal, when set
    platform::TrafficCar* traffic = nullptr;     // else the traffic car's slowing down
    float brightGlow = 2.2f;       // the lamp parts' extra light while braking
    float slowingToLight = 2.5f;   // m/s per second of slowing that counts as braking

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;
    bool lit() const { return lit_; }

private:
    float lastSpeed_ = 0;
    float holdFor_ = 0;  // seconds the lamps stay lit after the last slowing step
    bool lit_ = false;
};

}  // namespace fuelrun
