#pragma once
// The space a camera sees, for deciding what to draw and what has come into view.
#include <array>
#include <glm/glm.hpp>

#include "engine/math.h"
#include "engine/render/camera.h"

namespace backends {

class ViewFrustum {
public:
    // The camera's view at that width/height aspect, cut off at farLimit metres when
    // that is nearer than the camera's own far clip.
    static ViewFrustum For(const engine::Camera& camera, float aspect, float farLimit);
    // The space inside a view-projection matrix's clip volume.
    static ViewFrustum FromViewProj(const glm::mat4& viewProj);
    bool Sees(engine::Vec3 centre, float radius) const;
    // The axis-aligned box of those half sizes round the centre: far tighter than a
    // sphere for a long row of street furniture or a flat stretch of road.
    bool SeesBox(engine::Vec3 centre, engine::Vec3 halfSize) const;

private:
    std::array<std::array<float, 4>, 6> planes_{};  // a*x + b*y + c*z + d >= 0 inside
};

}  // namespace backends
