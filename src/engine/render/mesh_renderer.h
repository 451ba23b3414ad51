#pragma once
// Something drawn in the 3D view: a shape built from primitives, sized by the
// object's scale, with one material.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/material.h"

namespace engine {

enum class MeshShape {
    Box,       // unit cube centred on the object
    Cylinder,  // unit diameter and height, axis along local x (wheels)
    Sphere,
    Plane,     // 1x1 on the ground plane, facing up
    CarBody,   // a car's body; variant picks the model's proportions
};

struct Mesh {
    MeshShape shape = MeshShape::Box;
    int variant = 0;
};

class MeshRenderer : public Component {
public:
    Mesh mesh;
    MaterialRef material;
    bool castShadows = true;
    // The renderer sets this as the object enters or leaves a camera's view.
    bool isVisible = false;
};

}  // namespace engine
