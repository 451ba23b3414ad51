#include "backends/gl/particle_painter.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "backends/gl/gl_api.h"
#include "backends/gl/scene_shaders.h"
#include "backends/gl/shader_program.h"
#include "backends/gl/view_frustum.h"
#include "backends/gl/view_matrices.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_field.h"

namespace backends {
namespace {
constexpr int kFloats = 14;  // centre 3, axis a 3, axis b 3, colour 4, look 1
// Beyond these distances (metres) marks and particles are a pixel or two and are left
// out: a long trail of rubber behind the car is most of the field.
constexpr float kMarkDistance = 70;
constexpr float kParticleDistance = 140;
// Opacity below which a particle is left out: a few shades on a soft, drifting puff,
// which nobody sees go, while the big old puffs are most of the smoke's pixels.
constexpr float kFaintest = 0.02f;

void Put(std::vector<float>& out, glm::vec3 c, glm::vec3 a, glm::vec3 b, const engine::Color& col, float alpha,
         float look) {
    out.insert(out.end(), {c.x, c.y, c.z, a.x, a.y, a.z, b.x, b.y, b.z, col.r, col.g, col.b, alpha, look});
}
}  // namespace

ParticlePainter::~ParticlePainter() {
    if (program_) glDeleteProgram(program_);
    if (quad_) glDeleteBuffers(1, &quad_);
    if (instances_) glDeleteBuffers(1, &instances_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool ParticlePainter::Init(std::string* why) {
    program_ = CompileProgram(shaders::kParticleVertex, shaders::kParticleFragment, why);
    if (!program_) return false;
    viewProj_ = glGetUniformLocation(program_, "uViewProj");
    sunColour_ = glGetUniformLocation(program_, "uSunColor");
    skyLight_ = glGetUniformLocation(program_, "uSkyAmbient");
    // One strip of two triangles: four corners, each worked out once.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &quad_);
    glGenBuffers(1, &instances_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, quad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const GLsizei stride = kFloats * sizeof(float);
    const int sizes[] = {3, 3, 3, 4, 1};
    long offset = 0;
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(1 + i, 1);
        offset += sizes[i] * static_cast<long>(sizeof(float));
    }
    glBindVertexArray(0);
    return true;
}

int ParticlePainter::Draw(engine::Engine& engine, const engine::Camera& camera, const View& view, bool skidMarks) {
    auto* field = engine.FindComponent<engine::ParticleField>();
    if (!field || !field->isActiveAndEnabled() || (field->particles().empty() && field->marks().empty())) return 0;
    const engine::Transform& ct = camera.transform();
    glm::vec3 right = ToGlm(ct.right()), up = ToGlm(ct.up());
    const ViewFrustum frustum = ViewFrustum::FromViewProj(view.viewProj);
    auto seen = [&](glm::vec3 at, float radius, float within) {
        return glm::distance(at, view.eye) - radius <= within && frustum.Sees({at.x, at.y, at.z}, radius);
    };

    // Marks and smoke, blended; sorted far first so near puffs cover far ones.
    data_.clear();
    if (skidMarks) {
        for (const engine::SkidMark& m : field->marks()) {
            glm::vec3 a = ToGlm(m.from), b = ToGlm(m.to);
            glm::vec3 along = (b - a) * 0.5f;
            if (!seen((a + b) * 0.5f, glm::length(along) + m.width, kMarkDistance)) continue;
            glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0, 1, 0), along + glm::vec3(1e-5f))) * m.width * 0.5f;
            float fade = 1 - m.age / field->markLife;
            Put(data_, (a + b) * 0.5f + glm::vec3(0, 0.03f, 0), across, along, engine::Color::Rgb(18, 18, 20),
                0.75f * fade, 2);
        }
    }
    // What is drawn of a particle: its opacity and its distance from the eye, each
    // worked out once (the fade and the far-first order both need the distance).
    struct Shown {
        const engine::Particle* p;
        float alpha, distance;
    };
    auto show = [&](const engine::Particle& p) {
        const float distance = glm::distance(ToGlm(p.position), view.eye);
        const float t = std::clamp(p.age / std::max(p.life, 1e-3f), 0.0f, 1.0f);
        float a = p.color.a * (1 - t) * std::min(1.0f, p.age * 12 + 0.3f);
        if (p.look == engine::ParticleLook::Puff) {
            // Smoke thins as it spreads, so a puff fades as it grows; and it fades before
            // it reaches the eye (the car's own smoke drifts back through the chasing
            // camera), where one puff would cover the whole view.
            const float nearFade = std::clamp((distance - 0.5f * p.size - 1.0f) * 0.5f, 0.0f, 1.0f);
            a = a * (1 - t) * nearFade;
        }
        return Shown{&p, a, distance};
    };
    std::vector<Shown> puffs, glows;
    for (const engine::Particle& p : field->particles()) {
        float reach = p.size + glm::length(ToGlm(p.velocity)) * p.stretch;
        if (!seen(ToGlm(p.position), reach, kParticleDistance)) continue;
        Shown s = show(p);
        if (s.alpha >= kFaintest) (p.look == engine::ParticleLook::Puff ? puffs : glows).push_back(s);
    }
    std::sort(puffs.begin(), puffs.end(), [](const Shown& a, const Shown& b) { return a.distance > b.distance; });
    for (const Shown& s : puffs) Put(data_, ToGlm(s.p->position), right * s.p->size, up * s.p->size, s.p->color, s.alpha, 0);
    size_t blended = data_.size() / kFloats;
    for (const Shown& s : glows) {
        const engine::Particle* p = s.p;
        glm::vec3 v = ToGlm(p->velocity) * p->stretch;
        glm::vec3 b = up * p->size;
        glm::vec3 a = right * p->size;
        if (glm::length(v) > p->size) {
            // A streak along its flight, as thin as its size.
            b = v * 0.5f;
            glm::vec3 side = glm::cross(glm::normalize(v), glm::normalize(ToGlm(p->position) - view.eye));
            a = side * p->size;
        }
        Put(data_, ToGlm(p->position), a, b, p->color, s.alpha, 1);
    }
    size_t total = data_.size() / kFloats;
    if (total == 0) return 0;

    glUseProgram(program_);
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(view.viewProj));
    glUniform3fv(sunColour_, 1, glm::value_ptr(view.sunColour));
    glUniform3fv(skyLight_, 1, glm::value_ptr(view.skyLight));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)), data_.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    int calls = 0;
    auto draw = [&](size_t first, size_t count) {
        if (count == 0) return;
        const GLsizei stride = kFloats * sizeof(float);
        const int sizes[] = {3, 3, 3, 4, 1};
        long offset = static_cast<long>(first) * stride;
        for (GLuint i = 0; i < 5; ++i) {
            glVertexAttribPointer(1 + i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
            offset += sizes[i] * static_cast<long>(sizeof(float));
        }
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
        ++calls;
    };
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    draw(0, blended);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    draw(blended, total - blended);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
    return calls;
}

}  // namespace backends
