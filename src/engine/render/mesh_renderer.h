#pragma once
// Something drawn in the 3D view: a shape built from primitives, sized by the
// object's scale, with one material.
#include <array>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace engine {

enum class MeshShape {
    Box,       // unit cube centred on the object
    Cylinder,  // unit diameter and height, axis along local x (wheels)
    Sphere,
    Plane,     // 1x1 on the ground plane, facing up
    CarBody,   // a car's body; variant picks the model's proportions
    Custom,    // the triangles in Mesh::data, in the object's space
};

struct Mesh {
    MeshShape shape = MeshShape::Box;
    int variant = 0;
    // Shape parameters, each 0..1. CarBody: cabin length share, cabin height share,
    // bonnet length share, rear spoiler height. Others ignore them.
    std::array<float, 4> params{};
    MeshDataRef data{};  // Custom only
    // Custom only: a cheaper build of the same shape, drawn in its place once the shape
    // is small on screen: once a feature of distantFeatureSize metres (0: the shape's
    // radius) at the shape's nearest point covers fewer than distantBelowPixels pixels
    // of the view being drawn, so a low resolution or a small mirror switches sooner.
    // Without a distant build the shape is then left out (a car's windows, which its
    // cheaper body paints on).
    MeshDataRef distantData{};
    float distantBelowPixels = 0;  // 0: always the mesh above
    float distantFeatureSize = 0;
};

class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    Mesh mesh;
    MaterialRef material;
    bool castShadows = true;
    // Never moves once built (the city): its shadow is drawn once into a map that is
    // kept, not every frame.
    bool staticGeometry = false;
    // Street furniture and such: the lower qualities stop drawing it sooner.
    bool smallDetail = false;
    // Extra light of the mesh's lamp parts (a car's brake lights), 0 when idle.
    float lampGlow = 0;
    // False leaves it out of the picture reflection probes take (cars, which move).
    bool reflected = true;
    // Lit per pixel at every quality but the lowest: paint and chrome on the cars.
    bool detailedLighting = false;
    // Lies under the rest of the world (the ground beneath the city's streets): drawn
    // after the other solid things, so that only the pixels none of them cover are shaded.
    bool underlay = false;
    // The renderer sets this as the object enters or leaves a camera's view.
    bool isVisible = false;
};

}  // namespace engine
