#pragma once
// A view into the 3D scene. The camera with the highest depth that renders to the
// screen is the main view; others render into named textures that widgets show
// (the minimap, the rear-view mirror).
#include <string>

#include "engine/color.h"
#include "engine/component.h"

namespace engine {

class Camera : public Cloneable<Camera> {
public:
    float fieldOfView = 60;   // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 50;  // half height in metres
    int depth = 0;
    std::string targetTexture;    // empty: the screen
    Color background = Color::Rgb(150, 190, 230);  // also the fog's colour
    // An open sky instead of the plain background: from the background's colour at the
    // horizon up to skyTop, with the sun and a few clouds.
    bool sky = false;
    Color skyTop = Color::Rgb(70, 130, 215);
    int cullingMask = ~0;         // layers drawn
};

class Light : public Cloneable<Light> {
public:
    enum class Kind { Directional, Point };
    Kind kind = Kind::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    bool shadows = true;
};

}  // namespace engine
