#pragma once
// On every car template, and so on the spawned car: when the car starts it takes the
// profile's paint and its engine, brake and fuel values.
#include <cstdint>

#include "engine/component.h"
#include "engine/render/material.h"

namespace engine {
class MeshRenderer;
}
namespace platform {
class VehicleController;
}

namespace fuelrun {

class PlaySceneCarRegister : public engine::Cloneable<PlaySceneCarRegister> {
public:
    std::int32_t curNumber = 0;                 // this car's number
    engine::MeshRenderer* body = nullptr;       // the painted body
    platform::VehicleController* car = nullptr; // this car's own controller
    engine::MaterialRef blackMat, blueMat, chromeMat, greenMat, purpleMat, redMat, whiteMat, yellowMat;

    // The material field of a paint colour (its position in PaintColors()).
    using PaintField = engine::MaterialRef PlaySceneCarRegister::*;
    static PaintField PaintFieldOf(int colorIndex);

    void Start() override;
    void GetCarChanges();
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace fuelrun
