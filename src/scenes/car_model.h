#pragma once
// A car's model built from primitives, from its CarLook: a CarBody-shaped body and
// four cylinder wheels, with head and tail lights. The garage's showcase and the play
// scene's car templates build their cars with it.
//
// The parts are children of `parent`, laid out round its origin: the car stands on
// y = 0, its nose towards +z. Names: "Body" (or bodyName), "Wheel_FL", "Wheel_FR",
// "Wheel_RL", "Wheel_RR", "Headlight_L", "Headlight_R", "Taillight_L", "Taillight_R".
#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "garage/car_table.h"

namespace fuelrun {

struct CarModelOptions {
    engine::MaterialRef paint;  // the body's material; null: the car's green paint
    std::string bodyName = "Body";
    // Filled with the four wheel objects (front left, front right, rear left, rear
    // right) when given, for a vehicle that turns and spins them.
    std::array<engine::GameObject*, 4>* wheels = nullptr;
};

// Where a car's wheel sits (centre of the tyre), in the car's own space.
engine::Vec3 WheelPosition(const CarLook& look, int wheel);
constexpr float kTyreWidth = 0.28f;

// Builds the model under parent and returns the body's renderer.
engine::MeshRenderer* BuildCarModel(engine::Engine& engine, engine::GameObject* parent, const CarRecord& car,
                                    const CarModelOptions& options = {});

}  // namespace fuelrun
