#pragma once
// Where the scene is pictured for what glossy surfaces mirror: the renderer takes a
// picture all round this object once, the first frame it is drawn, and chrome and
// lacquered paint reflect it from then on. Renderers with `reflected` false (the cars
// themselves) are left out of the picture.
#include "engine/component.h"

namespace engine {

class ReflectionProbe : public Cloneable<ReflectionProbe> {
public:
    int size = 128;        // pixels along each side of the six pictures
    float farClip = 400;   // metres
    // Set to take the picture again (a scene that changed a lot).
    void Refresh() { ++version_; }
    long version() const { return version_; }

private:
    long version_ = 0;
};

}  // namespace engine
