#pragma once
// The wear a car shows as its damage level grows (platform::DamageLookFor): dents one
// by one, broken lamps and a front bumper hanging ever lower; a repair takes them all
// away. The parts are the car's own, hidden while whole.
#include <array>

#include "engine/component.h"
#include "platform/vehicle/impact_feel.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {

class CarDamageLook : public engine::Cloneable<CarDamageLook> {
public:
    platform::VehicleController* car = nullptr;
    std::array<engine::GameObject*, platform::DamageLook::kDents> dents{};
    std::array<engine::GameObject*, 2> brokenHeadlamps{};  // left, right
    engine::GameObject* brokenTailLamp = nullptr;
    engine::GameObject* looseBumper = nullptr;  // turns about its left end

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    float shownLevel_ = -1;
};

}  // namespace fuelrun
