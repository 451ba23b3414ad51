#include "backends/gl/visible_parts.h"

#include <cmath>

namespace backends {

engine::Vec3 WorldHalfSize(const glm::mat4& model, engine::Vec3 h) {
    glm::vec3 w = glm::abs(glm::vec3(model[0])) * h.x + glm::abs(glm::vec3(model[1])) * h.y +
                  glm::abs(glm::vec3(model[2])) * h.z;
    return {w.x, w.y, w.z};
}

int VisibleRuns(const std::vector<engine::MeshPart>& parts, const glm::mat4& model, const ViewFrustum& frustum,
                const glm::vec3* eye, std::vector<IndexRun>& out) {
    const size_t before = out.size();
    // The eye's side of a face is the same in the mesh's own space, which saves moving
    // every part's facing into the world; a mirroring model turns its faces inside out,
    // so it keeps them all.
    const bool facingTest = eye && glm::determinant(glm::mat3(model)) > 0;
    engine::Vec3 own;
    if (facingTest) {
        glm::vec4 o = glm::inverse(model) * glm::vec4(*eye, 1);
        own = {o.x, o.y, o.z};
    }
    for (const engine::MeshPart& p : parts) {
        const bool facesOneWay = engine::Dot(p.facing, p.facing) > 0;
        if (facingTest && facesOneWay && engine::Dot(p.facing, own) < p.backOffset - 1e-3f) continue;
        glm::vec4 c = model * glm::vec4(p.centre.x, p.centre.y, p.centre.z, 1);
        if (!frustum.SeesBox({c.x, c.y, c.z}, WorldHalfSize(model, p.halfSize))) continue;
        if (out.size() > before && out.back().first + out.back().count == p.firstIndex)
            out.back().count += p.indexCount;
        else
            out.push_back({p.firstIndex, p.indexCount});
    }
    return static_cast<int>(out.size() - before);
}

}  // namespace backends
