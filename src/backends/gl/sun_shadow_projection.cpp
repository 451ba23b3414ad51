#include "backends/gl/sun_shadow_projection.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace backends {

glm::mat4 SunShadowProjection(glm::vec3 toSun, glm::vec3 centre, float half) {
    if (toSun.y < kLowSun) {
        glm::vec3 up = std::abs(toSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        return glm::ortho(-half, half, -half, half, 0.1f, half * 8) *
               glm::lookAt(centre + toSun * (half * 4), centre, up);
    }
    // A point's shadow lands at p - toSun * (p.y / toSun.y) on the ground. Seen from
    // above, +x is to the right and -z up, as the sun sees the faces turned to it: they
    // keep their counter-clockwise winding.
    const float sx = toSun.x / toSun.y, sz = toSun.z / toSun.y, inv = 1.0f / half;
    const float depthScale = 2.0f / (kShadowTop - kShadowBottom);
    glm::mat4 m(0.0f);  // columns: x, y, z, w of the point
    m[0] = {inv, 0, 0, 0};
    m[1] = {-sx * inv, sz * inv, -depthScale, 0};
    m[2] = {0, -inv, 0, 0};
    m[3] = {-(centre.x - centre.y * sx) * inv, (centre.z - centre.y * sz) * inv, kShadowTop * depthScale - 1.0f, 1};
    return m;
}

float ShadowStretch(glm::vec3 toSun) { return toSun.y < kLowSun ? 1.0f : 1.0f / toSun.y; }

}  // namespace backends
