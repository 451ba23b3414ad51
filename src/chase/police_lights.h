#pragma once
// The police car's light bar: the two lamps swap between a glowing and a dark
// material a few times a second, each with the light it throws on the road and the
// cars round it.
#include "engine/component.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace fuelrun {

class PoliceLights : public engine::Cloneable<PoliceLights> {
public:
    engine::MeshRenderer* red = nullptr;
    engine::MeshRenderer* blue = nullptr;
    engine::MaterialRef redOn, blueOn, off;
    engine::Light* redLight = nullptr;  // switched with their lamps; may be null
    engine::Light* blueLight = nullptr;
    float interval = 0.25f;  // seconds each lamp stays lit

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    float elapsed_ = 0;
    bool redLit_ = true;
};

}  // namespace fuelrun
