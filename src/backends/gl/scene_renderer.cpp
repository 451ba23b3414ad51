#include "backends/gl/scene_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "backends/gl/gl_api.h"
#include "backends/gl/gpu_mesh_cache.h"
#include "backends/gl/mesh_geometry.h"
#include "backends/gl/render_quality.h"
#include "backends/gl/render_target.h"
#include "backends/gl/scene_shaders.h"
#include "backends/gl/shader_program.h"
#include "backends/gl/view_frustum.h"
#include "backends/gl/view_matrices.h"
#include "backends/sdl/component_kind.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace backends {
namespace {
constexpr int kDefaultTextureSize = 512;

struct Drawable {
    engine::MeshRenderer* renderer;
    glm::mat4 model;
    engine::Vec3 centre;
    float radius;
};

struct Sun {
    glm::vec3 toSun = glm::normalize(glm::vec3(-0.4f, 0.8f, -0.35f));
    glm::vec3 colour{1.0f, 0.96f, 0.9f};
    bool shadows = true;
};

struct PointLight {
    glm::vec3 position;
    glm::vec3 colour;
    float range;
};
constexpr int kShaderPointLights = 4;

struct LitUniforms {
    GLint pointCount, pointPos, pointColour, pointRange;
    GLint model, normalMatrix, viewProj, lightViewProj, colour, emission, metallic, smoothness, toSun, sunColour,
        skyAmbient, groundAmbient, cameraPos, fogColour, fogStart, fogEnd, shadowMode, shadowTexel, shadowMap;
};

struct LitProgram {
    GLuint id = 0;
    LitUniforms u{};
};

float MaxScale(const engine::Transform& t) {
    engine::Vec3 s = t.localScale;
    return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

glm::vec3 Rgb(const engine::Color& c) { return {c.r, c.g, c.b}; }
}  // namespace

struct SceneRenderer::Impl {
    LitProgram perPixel, perVertex;
    GLuint depth = 0;
    LitUniforms u{};  // of the program drawing the current view
    GLint depthModel = -1, depthLightViewProj = -1;
    GpuMeshCache meshes;
    ShadowMap shadowMap;
    RenderTarget lowResView;
    std::map<std::string, std::unique_ptr<RenderTarget>> textures;
    std::map<std::string, std::pair<int, int>> textureSizes;
    SceneDrawStats stats;
    long frame = 0;

    std::vector<PointLight> points;  // this frame's, nearest to the main camera first

    void Gather(engine::Engine& engine, std::vector<Drawable>& out, std::vector<engine::Camera*>& cameras, Sun& sun,
                std::vector<engine::MeshRenderer*>& hidden);
    void SetPointLights(const RenderQuality& q);
    glm::mat4 ShadowPass(const std::vector<Drawable>& drawables, const engine::Camera& view, const Sun& sun,
                         const RenderQuality& q, bool& haveShadows);
    void DrawView(const std::vector<Drawable>& drawables, const engine::Camera& camera, int width, int height,
                  const Sun& sun, const RenderQuality& q, const glm::mat4& lightViewProj, bool shadows,
                  std::vector<engine::MeshRenderer*>* seen);
    void DrawOne(const Drawable& d);
};

SceneRenderer::SceneRenderer() : impl_(std::make_unique<Impl>()) {}

SceneRenderer::~SceneRenderer() {
    if (impl_->perPixel.id) glDeleteProgram(impl_->perPixel.id);
    if (impl_->perVertex.id) glDeleteProgram(impl_->perVertex.id);
    if (impl_->depth) glDeleteProgram(impl_->depth);
}

bool SceneRenderer::Init(std::string* why) {
    Impl& m = *impl_;
    auto link = [&](LitProgram& p, const std::string& vertex, const std::string& fragment) {
        p.id = CompileProgram(vertex, fragment, why);
        if (!p.id) return false;
        auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
        p.u = {at("uPointCount"),  at("uPointPos[0]"),  at("uPointColor[0]"), at("uPointRange[0]"),
           at("uModel"),       at("uNormalMatrix"), at("uViewProj"),     at("uLightViewProj"), at("uColor"),
           at("uEmission"),    at("uMetallic"),     at("uSmoothness"),   at("uToSun"),         at("uSunColor"),
           at("uSkyAmbient"),  at("uGroundAmbient"), at("uCameraPos"),   at("uFogColor"),      at("uFogStart"),
           at("uFogEnd"),      at("uShadowMode"),   at("uShadowTexel"),  at("uShadowMap")};
        return true;
    };
    if (!link(m.perPixel, shaders::kLitVertex, shaders::kLitFragment)) return false;
    if (!link(m.perVertex, shaders::kVertexLitVertex, shaders::kVertexLitFragment)) return false;
    m.depth = CompileProgram(shaders::kDepthVertex, shaders::kDepthFragment, why);
    if (!m.depth) return false;
    m.depthModel = glGetUniformLocation(m.depth, "uModel");
    m.depthLightViewProj = glGetUniformLocation(m.depth, "uLightViewProj");
    return true;
}

void SceneRenderer::SetTextureSize(const std::string& name, int width, int height) {
    impl_->textureSizes[name] = {std::clamp(width, 16, 2048), std::clamp(height, 16, 2048)};
}

unsigned SceneRenderer::TextureFor(const std::string& name) const {
    auto it = impl_->textures.find(name);
    return it == impl_->textures.end() ? 0 : it->second->texture();
}

const SceneDrawStats& SceneRenderer::stats() const { return impl_->stats; }

void SceneRenderer::Impl::Gather(engine::Engine& engine, std::vector<Drawable>& out,
                                 std::vector<engine::Camera*>& cameras, Sun& sun,
                                 std::vector<engine::MeshRenderer*>& hidden) {
    bool haveSun = false;
    points.clear();
    for (auto& o : engine.objects()) {
        if (o->destroyed()) continue;
        for (auto& c : o->components()) {
            if (auto* r = ComponentAs<engine::MeshRenderer>(c.get())) {
                if (r->isActiveAndEnabled()) {
                    const engine::Transform& t = o->transform();
                    out.push_back({r, ModelMatrix(t), t.position(), kUnitShapeRadius * MaxScale(t)});
                } else {
                    hidden.push_back(r);
                }
            } else if (auto* cam = ComponentAs<engine::Camera>(c.get()); cam && cam->isActiveAndEnabled()) {
                cameras.push_back(cam);
            } else if (auto* l = ComponentAs<engine::Light>(c.get()); l && l->isActiveAndEnabled() &&
                                                                      l->kind == engine::Light::Kind::Point) {
                points.push_back({ToGlm(o->transform().position()), Rgb(l->color) * l->intensity, l->range});
            } else if (l && !haveSun && l->isActiveAndEnabled() && l->kind == engine::Light::Kind::Directional) {
                haveSun = true;
                sun.toSun = -glm::normalize(ToGlm(o->transform().forward()));
                sun.colour = Rgb(l->color) * l->intensity;
                sun.shadows = l->shadows;
            }
        }
    }
}

glm::mat4 SceneRenderer::Impl::ShadowPass(const std::vector<Drawable>& drawables, const engine::Camera& view,
                                          const Sun& sun, const RenderQuality& q, bool& haveShadows) {
    haveShadows = false;
    if (q.shadowMapSize <= 0 || !sun.shadows || !shadowMap.Ensure(q.shadowMapSize, q.filteredShadows)) return glm::mat4(1);
    // A square of the ground round the spot just ahead of the camera.
    const engine::Transform& ct = view.transform();
    float half = q.shadowDistance * 0.5f;
    glm::vec3 centre = ToGlm(ct.position() + ct.forward() * half);
    glm::vec3 up = std::abs(sun.toSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView = glm::lookAt(centre + sun.toSun * (half * 4), centre, up);
    // Snap the square to whole shadow texels so edges do not crawl as the camera moves.
    float texel = (2 * half) / static_cast<float>(shadowMap.size());
    glm::vec4 origin = lightView * glm::vec4(centre, 1);
    glm::vec2 snap = glm::vec2(origin) - glm::floor(glm::vec2(origin) / texel) * texel;
    lightView = glm::translate(glm::mat4(1), glm::vec3(-snap, 0)) * lightView;
    glm::mat4 lightViewProj = glm::ortho(-half, half, -half, half, 0.1f, half * 8) * lightView;

    shadowMap.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(depth);
    glUniformMatrix4fv(depthLightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    // Only the faces turned to the sun: closed shapes cast the same outline with half the
    // fill. No mirror in the sun's view, so the world's counter-clockwise winding holds.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    engine::Vec3 c{centre.x, centre.y, centre.z};
    for (const Drawable& d : drawables) {
        if (!d.renderer->castShadows || (d.renderer->material && d.renderer->material->color.a < 0.5f)) continue;
        if (engine::Distance(d.centre, c) > half * 1.5f + d.radius) continue;
        const GpuMesh& gm = meshes.Get(d.renderer->mesh);
        glUniformMatrix4fv(depthModel, 1, GL_FALSE, glm::value_ptr(d.model));
        glBindVertexArray(gm.vao);
        glDrawArrays(GL_TRIANGLES, 0, gm.vertexCount);
        ++stats.shadowCasters;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    haveShadows = true;
    return lightViewProj;
}

void SceneRenderer::Impl::SetPointLights(const RenderQuality& q) {
    int count = std::min({static_cast<int>(points.size()), q.pointLights, kShaderPointLights});
    glUniform1i(u.pointCount, count);
    for (int i = 0; i < count; ++i) {
        const PointLight& p = points[static_cast<size_t>(i)];
        glUniform3fv(u.pointPos + i, 1, glm::value_ptr(p.position));
        glUniform3fv(u.pointColour + i, 1, glm::value_ptr(p.colour));
        glUniform1f(u.pointRange + i, p.range);
    }
}

void SceneRenderer::Impl::DrawOne(const Drawable& d) {
    static const engine::Material kFallback{"default", engine::Color::Rgb(180, 180, 180)};
    const engine::Material& mat = d.renderer->material ? *d.renderer->material : kFallback;
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(d.model));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(u.colour, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
    glUniform3f(u.emission, mat.emission.r, mat.emission.g, mat.emission.b);
    glUniform1f(u.metallic, std::clamp(mat.metallic, 0.0f, 1.0f));
    glUniform1f(u.smoothness, std::clamp(mat.smoothness, 0.0f, 1.0f));
    const GpuMesh& gm = meshes.Get(d.renderer->mesh);
    glBindVertexArray(gm.vao);
    glDrawArrays(GL_TRIANGLES, 0, gm.vertexCount);
}

void SceneRenderer::Impl::DrawView(const std::vector<Drawable>& drawables, const engine::Camera& camera, int width,
                                   int height, const Sun& sun, const RenderQuality& q,
                                   const glm::mat4& lightViewProj, bool shadows,
                                   std::vector<engine::MeshRenderer*>* seen) {
    float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    float farClip = camera.orthographic ? camera.farClip : std::min(camera.farClip, q.drawDistance);
    glm::mat4 viewProj = ProjectionMatrix(camera, aspect, farClip) * ViewMatrix(camera.transform());
    ViewFrustum frustum = ViewFrustum::For(camera, aspect, farClip);

    const engine::Color& bg = camera.background;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Shapes wind counter-clockwise in the game's left-handed world; the view's mirror
    // turns that clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);

    const LitProgram& program = q.perPixelLighting ? perPixel : perVertex;
    u = program.u;
    glUseProgram(program.id);
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(u.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    glUniform3fv(u.toSun, 1, glm::value_ptr(sun.toSun));
    glUniform3fv(u.sunColour, 1, glm::value_ptr(sun.colour));
    glm::vec3 sky = Rgb(bg) * 0.45f + glm::vec3(0.12f);
    glUniform3fv(u.skyAmbient, 1, glm::value_ptr(sky));
    glUniform3f(u.groundAmbient, 0.22f, 0.21f, 0.19f);
    glm::vec3 eye = ToGlm(camera.transform().position());
    glUniform3fv(u.cameraPos, 1, glm::value_ptr(eye));
    glUniform3f(u.fogColour, bg.r, bg.g, bg.b);
    // Fog thickens towards the draw distance so the cut-off never shows; top-down
    // orthographic views (the minimap) stay clear.
    float fogEnd = camera.orthographic ? 1e9f : farClip;
    glUniform1f(u.fogStart, camera.orthographic ? 1e9f : farClip * 0.4f);
    glUniform1f(u.fogEnd, fogEnd);
    glUniform1i(u.shadowMode, shadows ? (q.softShadows ? 2 : 1) : 0);
    glUniform1f(u.shadowTexel, shadows ? 1.0f / static_cast<float>(shadowMap.size()) : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap.texture() : 0);
    glUniform1i(u.shadowMap, 0);
    SetPointLights(q);

    std::vector<const Drawable*> opaque, seeThrough;
    for (const Drawable& d : drawables) {
        if ((camera.cullingMask & (1 << (d.renderer->gameObject().layer() & 31))) == 0) continue;
        if (!frustum.Sees(d.centre, d.radius)) {
            if (seen) ++stats.culled;
            continue;
        }
        if (seen) {
            seen->push_back(d.renderer);
            ++stats.drawn;
        }
        if (d.renderer->material && d.renderer->material->color.a < 0.999f) {
            seeThrough.push_back(&d);
            continue;
        }
        opaque.push_back(&d);
    }
    // Solid surfaces nearest first: what they hide then fails the depth test before
    // it is shaded, which is most of the cost on a software rasteriser.
    engine::Vec3 e{eye.x, eye.y, eye.z};
    auto nearSide = [&](const Drawable* d) { return engine::Distance(d->centre, e) - d->radius; };
    std::sort(opaque.begin(), opaque.end(),
              [&](const Drawable* a, const Drawable* b) { return nearSide(a) < nearSide(b); });
    for (const Drawable* d : opaque) DrawOne(*d);
    // See-through surfaces last, farthest first, over what they cover.
    std::sort(seeThrough.begin(), seeThrough.end(), [&](const Drawable* a, const Drawable* b) {
        return engine::Distance(a->centre, e) > engine::Distance(b->centre, e);
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Drawable* d : seeThrough) DrawOne(*d);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void SceneRenderer::Render(engine::Engine& engine, int width, int height) {
    Impl& m = *impl_;
    m.stats = {};
    ++m.frame;
    const RenderQuality q = QualityForLevel(engine.qualityLevel());
    std::vector<Drawable> drawables;
    std::vector<engine::Camera*> cameras;
    std::vector<engine::MeshRenderer*> hidden;
    Sun sun;
    m.Gather(engine, drawables, cameras, sun, hidden);

    engine::Camera* main = nullptr;
    for (auto* c : cameras)
        if (c->targetTexture.empty() && (!main || c->depth > main->depth)) main = c;

    if (main) {
        glm::vec3 eye = ToGlm(main->transform().position());
        std::sort(m.points.begin(), m.points.end(), [&](const PointLight& a, const PointLight& b) {
            return glm::distance(a.position, eye) < glm::distance(b.position, eye);
        });
    }
    bool shadows = false;
    glm::mat4 lightViewProj(1);
    if (main) lightViewProj = m.ShadowPass(drawables, *main, sun, q, shadows);

    // Texture cameras, oldest first; at low quality they redraw every other frame.
    if (m.frame % q.textureCameraEvery == 0 || m.textures.empty()) {
        for (auto* cam : cameras) {
            if (cam->targetTexture.empty()) continue;
            auto size = m.textureSizes.count(cam->targetTexture) ? m.textureSizes[cam->targetTexture]
                                                                  : std::pair{kDefaultTextureSize, kDefaultTextureSize};
            auto& target = m.textures[cam->targetTexture];
            if (!target) target = std::make_unique<RenderTarget>();
            if (!target->Ensure(size.first, size.second)) continue;
            target->Bind();
            m.DrawView(drawables, *cam, size.first, size.second, sun, q, lightViewProj, shadows, nullptr);
            ++m.stats.textureViews;
        }
    }

    std::vector<engine::MeshRenderer*> seen;
    int viewW = std::max(1, static_cast<int>(static_cast<float>(width) * q.renderScale));
    int viewH = std::max(1, static_cast<int>(static_cast<float>(height) * q.renderScale));
    bool scaled = q.renderScale < 0.999f && m.lowResView.Ensure(viewW, viewH);
    if (scaled) {
        m.lowResView.Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        viewW = width;
        viewH = height;
    }
    if (main) {
        m.DrawView(drawables, *main, viewW, viewH, sun, q, lightViewProj, shadows, &seen);
    } else {
        glClearColor(0.08f, 0.09f, 0.11f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m.lowResView.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, viewW, viewH, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    // Visibility changes are told after drawing, so a handler that creates or hides
    // objects never changes the lists being drawn.
    std::sort(seen.begin(), seen.end());
    std::vector<engine::MeshRenderer*> entered, left;
    for (const Drawable& d : drawables) {
        bool now = std::binary_search(seen.begin(), seen.end(), d.renderer);
        if (now != d.renderer->isVisible) (now ? entered : left).push_back(d.renderer);
        d.renderer->isVisible = now;
    }
    for (auto* r : hidden) r->isVisible = false;
    auto tell = [](engine::MeshRenderer* r, bool becameVisible) {
        std::vector<engine::Component*> parts;
        for (auto& c : r->gameObject().components()) parts.push_back(c.get());
        for (auto* c : parts)
            if (c->isActiveAndEnabled()) becameVisible ? c->OnBecameVisible() : c->OnBecameInvisible();
    };
    for (auto* r : entered) tell(r, true);
    for (auto* r : left) tell(r, false);
}

}  // namespace backends
