#pragma once
// A car's model from its car table entry: the body mesh (painted with the given
// material), its see-through windows and four wheels, all meshes built by code (see
// car_mesh.h). The garage's showcase, the play scene's car templates, the police car
// and the traffic build their cars with it.
//
// The parts are children of `parent`, laid out round its origin: the car stands on
// y = 0, its nose towards +z. Names: "Body" (or bodyName), "Glass", "Wheel_FL",
// "Wheel_FR", "Wheel_RL", "Wheel_RR".
#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "garage/car_table.h"
#include "scenes/car_mesh.h"

namespace fuelrun {

struct CarModelOptions {
    engine::MaterialRef paint;  // the body's material; null: the car's green paint
    std::string bodyName = "Body";
    // Filled with the four wheel objects (front left, front right, rear left, rear
    // right) when given, for a vehicle that turns and spins them.
    std::array<engine::GameObject*, 4>* wheels = nullptr;
    CarMeshStyle style;  // traffic cars are cheaper; the police car wears its livery
    int layer = 0;
};

// Builds the model under parent and returns the body's renderer.
engine::MeshRenderer* BuildCarModel(engine::Engine& engine, engine::GameObject* parent, const CarRecord& car,
                                    const CarModelOptions& options = {});

// The windows' material, shared by every car.
const engine::MaterialRef& CarGlassMaterial();

}  // namespace fuelrun
