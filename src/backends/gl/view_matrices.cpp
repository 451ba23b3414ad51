/*
 * Builds model, view and projection matrices from engine transforms and cameras, and tests spheres
 * and boxes against the resulting view. ViewFrustum::For multiplies projection by view and hands
 * the product to FromViewProj, which stores six planes facing inwards; Sees and SeesBox then
 * compare signed distances to them. Both tests lean towards true: a shape just outside a corner of
 * the frustum can still pass.
 */
#include "backends/gl/view_matrices.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "backends/gl/view_frustum.h"

namespace backends {

glm::mat4 ModelMatrix(const engine::Transform& t) {
    // The engine scales a shape by its own object's scale only (parents place it).
    engine::Quat q = t.rotation();
    glm::mat4 m = glm::translate(glm::mat4(1), ToGlm(t.position()));
    m *= glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
    return glm::scale(m, ToGlm(t.localScale));
}

glm::mat4 ViewMatrix(const engine::Transform& camera) {
    engine::Quat q = camera.rotation();
    glm::mat4 world = glm::translate(glm::mat4(1), ToGlm(camera.position())) *
                      glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
    // The flip is applied after the inverse, so it works in camera space: a point 5 ahead of the
    // camera moves from z = 5 to z = -5.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 ProjectionMatrix(const engine::Camera& camera, float aspect, float farClip) {
    float nearClip = std::max(camera.nearClip, 0.01f);
    farClip = std::max(farClip, nearClip + 0.1f);
    aspect = std::max(aspect, 0.01f);
    if (camera.orthographic) {
        float h = camera.orthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 170.0f)), aspect, nearClip, farClip);
}

ViewFrustum ViewFrustum::For(const engine::Camera& camera, float aspect, float farLimit) {
    return FromViewProj(ProjectionMatrix(camera, aspect, std::min(camera.farClip, farLimit)) *
                        ViewMatrix(camera.transform()));
}

ViewFrustum ViewFrustum::FromViewProj(const glm::mat4& vp) {
    ViewFrustum f;
    // Planes from the rows of the view-projection matrix (left, right, bottom, top, near, far).
    glm::mat4 t = glm::transpose(vp);
    // A clip-space point is inside when -w <= x <= w, so w + x >= 0 and w - x >= 0 are the left
    // and right planes; y and z follow suit.
    glm::vec4 rows[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (int i = 0; i < 6; ++i) {
        // With a unit normal the plane's value is a true distance, which Sees needs to compare it
        // with a radius.
        float len = glm::length(glm::vec3(rows[i]));
        if (len > 0) rows[i] /= len;
        f.planes_[static_cast<size_t>(i)] = {rows[i].x, rows[i].y, rows[i].z, rows[i].w};
    }
    return f;
}

bool ViewFrustum::Sees(engine::Vec3 c, float radius) const {
    for (auto& p : planes_)
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) return false;
    return true;
}

bool ViewFrustum::SeesBox(engine::Vec3 c, engine::Vec3 h) const {
    for (auto& p : planes_) {
        // The box's half extent along the normal: half sizes (10, 1, 5) against (0.6, 0.8, 0)
        // reach 6.8, where a sphere round the box would reach about 11.2.
        float reach = std::abs(p[0]) * h.x + std::abs(p[1]) * h.y + std::abs(p[2]) * h.z;
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -reach) return false;
    }
    return true;
}

}  // namespace backends
