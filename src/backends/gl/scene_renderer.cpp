#include "backends/gl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "backends/gl/camera_picture.h"
#include "backends/gl/gl_api.h"
#include "backends/gl/gpu_mesh_cache.h"
#include "backends/gl/lit_programs.h"
#include "backends/gl/mesh_geometry.h"
#include "backends/gl/particle_painter.h"
#include "backends/gl/render_quality.h"
#include "backends/gl/render_target.h"
#include "backends/gl/scene_shaders.h"
#include "backends/gl/shader_program.h"
#include "backends/gl/sun_shadow_projection.h"
#include "backends/gl/view_frustum.h"
#include "backends/gl/view_matrices.h"
#include "backends/gl/visible_parts.h"
#include "backends/sdl/component_kind.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"

namespace backends {
namespace {
constexpr int kDefaultTextureSize = 512;
// Things smaller than this (metres of bounding radius) count as small details, which
// the lower qualities stop drawing sooner.
constexpr float kSmallDetailRadius = 1.2f;
// Moving things smaller than this (metres) cast no shadow of their own.
constexpr float kSmallCasterRadius = 0.75f;
// The frames over which the city's shadows for the next square are drawn.
constexpr int kStaticShadowParts = 4;
// How far the rear mirror sees, metres.
constexpr float kSmallViewDistance = 170;

struct Drawable {
    engine::MeshRenderer* renderer;
    const GpuMesh* mesh;
    glm::mat4 model;
    engine::Vec3 centre;
    float radius;
    bool seeThrough;
    const GpuMesh* distant = nullptr;  // the cheaper build, when the renderer has one
    engine::Vec3 halfSize;  // of the world-space box round the centre that holds it
    // A parted mesh of which a view draws only some parts: their indices, indexCount of
    // them from indexFirst in the view's own index buffer; 0 draws the mesh whole.
    int indexFirst = 0, indexCount = 0;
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

float MaxScale(const engine::Transform& t) {
    engine::Vec3 s = t.localScale;
    return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

// Colours are given as sRGB; the shaders add light up in linear values (gamma 2, as
// the shaders' own conversion).
glm::vec3 Linear(const engine::Color& c) { return {c.r * c.r, c.g * c.g, c.b * c.b}; }

// One drawn object's per-instance inputs (kInstanceFloats floats).
void AppendInstance(std::vector<float>& out, const Drawable& d) {
    static const engine::Material kFallback{"default", engine::Color::Rgb(180, 180, 180)};
    const engine::Material& mat = d.renderer->material ? *d.renderer->material : kFallback;
    const float* m = glm::value_ptr(d.model);
    out.insert(out.end(), m, m + 16);
    out.insert(out.end(), {mat.color.r, mat.color.g, mat.color.b, mat.color.a});
    out.insert(out.end(), {mat.emission.r, mat.emission.g, mat.emission.b, std::clamp(mat.metallic, 0.0f, 1.0f)});
    out.insert(out.end(), {std::clamp(mat.smoothness, 0.0f, 1.0f), std::clamp(mat.clearCoat, 0.0f, 1.0f),
                           std::max(d.renderer->lampGlow, 0.0f), 0});
}

// Whether a surface mirrors its surroundings: polished, metal or lacquered (the
// showroom's floor and turntable, chrome); plain stone and paint do not.
bool Glossy(const Drawable& d) {
    const engine::Material* m = d.renderer->material.get();
    return m && (m->metallic > 0.05f || m->clearCoat > 0 || m->smoothness > 0.5f);
}

// Texture unit of the scene's reflection picture (the shadow map is on 0).
constexpr int kEnvMapUnit = 1;
// Texture unit of the scene picture read unfiltered by the anti-aliasing pass.
constexpr int kNearestSceneUnit = 2;

// A view that is no camera's: one face of a reflection probe's picture.
struct ProbeFace {
    glm::mat4 viewProj;
    glm::vec3 eye;
};

// Runs of drawables that share a mesh, each drawn as one instanced call.
struct Batch {
    const GpuMesh* mesh;
    size_t first, count;  // in the instance array
    int indexFirst = 0, indexCount = 0;  // as the drawable's: some parts of a parted mesh
};
}  // namespace

struct SceneRenderer::Impl {
    LitPrograms lit;
    GLuint depth = 0, sky = 0, copy = 0;
    // Anti-aliasing of the view: [1] at the picture's own size (the window's, or the
    // smaller view's before it is scaled up), where the pixel itself needs no blending of
    // its neighbours; [0] smooths and scales in one pass, where the extra picture for the
    // view's own size could not be made.
    struct Fxaa {
        GLuint program = 0;
        GLint scene = -1, sceneNearest = -1, texel = -1;
    } fxaa[2];
    GLint depthLightViewProj = -1;
    GLint skyInverse = -1, skyHorizon = -1, skyZenith = -1, skyToSun = -1, skySunColour = -1, skyCamera = -1;
    GLint copyScene = -1;
    GLuint nearestSampler = 0;
    GLuint emptyVao = 0, instanceBuffer = 0;
    LitUniforms u{};  // of the program drawing the current view
    GpuMeshCache meshes;
    ParticlePainter particles;
    // The city's shadows: the map in use and a spare that the next square is drawn into,
    // a part each frame, so that no frame pays for all of them.
    ShadowMap staticMaps[2], shadowMap;
    int staticInUse = 0;
    glm::vec3 pendingCentre{1e9f};
    int pendingParts = 0;  // of the next square, drawn so far
    RenderTarget sceneView;
    // The smoothed 3D view at its own size, on its way to a larger window.
    RenderTarget smoothedView;
    std::map<std::string, std::unique_ptr<CameraPicture>> textures;
    std::map<std::string, std::pair<int, int>> textureSizes;
    SceneDrawStats stats;
    long frame = 0;
    float viewScale = 0;  // 0: the quality's own
    // The static shadow map is good while the sun and the square it covers stay put.
    glm::vec3 staticCentre{1e9f};
    glm::vec3 staticSun{0};
    int staticSize = 0;
    bool staticValid = false;
    // Where last frame's moving things were drawn into the shadow map, in texels
    // (x0, y0, x1, y1): only there does the static picture need copying back.
    std::vector<glm::ivec4> movingRects;
    unsigned liveShadowTexture = 0;
    std::vector<float> instances;

    std::vector<PointLight> points;  // this frame's, nearest to the main camera first
    // The scene pictured round the reflection probe, taken once per probe.
    EnvironmentMap envMap;
    const engine::ReflectionProbe* probe = nullptr;  // this frame's
    const engine::ReflectionProbe* pictured = nullptr;
    long picturedVersion = -1;
    bool haveEnv = false;
    void PictureSurroundings(engine::Engine& engine, const std::vector<Drawable>& drawables,
                             const engine::Camera& camera, const Sun& sun, const RenderQuality& q);

    void Gather(engine::Engine& engine, std::vector<Drawable>& out, std::vector<engine::Camera*>& cameras, Sun& sun,
                std::vector<engine::MeshRenderer*>& hidden);
    void SetPointLights(const RenderQuality& q);
    glm::mat4 ShadowPass(const std::vector<Drawable>& drawables, const engine::Camera& view, const Sun& sun,
                         const RenderQuality& q, bool& haveShadows);
    void DrawCasters(const std::vector<const Drawable*>& casters);
    // Parts of the window the interface covers with opaque pictures, and the same in
    // the main view's pixels, shrunk by the reach of the smoothing and scaling passes
    // so that nothing unshaded bleeds past their edges.
    std::vector<WindowRect> coveredByInterface, coveredInView;
    void LeaveCoveredUnshaded();
    // A view's drawables switched to their cheaper builds or to some of their parts; the
    // shadow pass's moving casters before that.
    std::vector<Drawable> adjustedScratch;
    // What the next frame draws, gathered from the scene by Prepare.
    struct Frame {
        std::vector<Drawable> drawables;
        std::vector<engine::Camera*> cameras;
        std::vector<engine::MeshRenderer*> hidden;
        Sun sun;
        bool prepared = false;
    } next;
    std::vector<IndexRun> runs;  // scratch: the runs of a parted mesh a view sees
    std::vector<uint32_t> viewIndices;  // the indices of the parts the view being drawn sees
    GLuint viewIndexBuffer = 0;  // and where they go for drawing
    void DrawView(engine::Engine& engine, const std::vector<Drawable>& drawables, const engine::Camera& camera,
                  int width, int height, const Sun& sun, const RenderQuality& q, const glm::mat4& lightViewProj,
                  bool shadows, std::vector<engine::MeshRenderer*>* seen, const ProbeFace* face = nullptr);
    void UseProgram(const LitProgram& program, const engine::Camera& camera, const glm::mat4& viewProj,
                    glm::vec3 eye, float farClip, const Sun& sun, const RenderQuality& q,
                    const glm::mat4& lightViewProj, bool shadows, bool env);
    // The anti-aliasing pass from the 3D view's picture into the bound framebuffer.
    void SmoothView(int viewW, int viewH, bool sameSize);
    // A picture scaled to the whole window.
    void PresentPicture(const RenderTarget& picture, int width, int height);
    void DrawSky(const engine::Camera& camera, const glm::mat4& viewProj, glm::vec3 eye, const Sun& sun);
    // Uploads the instances of `list` in order, grouping neighbours that share a mesh.
    std::vector<Batch> Upload(const std::vector<const Drawable*>& list, bool groupAll);
    void DrawBatches(const std::vector<Batch>& batches);
};

SceneRenderer::SceneRenderer() : impl_(std::make_unique<Impl>()) {}

SceneRenderer::~SceneRenderer() {
    for (GLuint p : {impl_->depth, impl_->sky, impl_->fxaa[0].program, impl_->fxaa[1].program, impl_->copy})
        if (p) glDeleteProgram(p);
    if (impl_->nearestSampler) glDeleteSamplers(1, &impl_->nearestSampler);
    if (impl_->emptyVao) glDeleteVertexArrays(1, &impl_->emptyVao);
    if (impl_->instanceBuffer) glDeleteBuffers(1, &impl_->instanceBuffer);
    if (impl_->viewIndexBuffer) glDeleteBuffers(1, &impl_->viewIndexBuffer);
}

bool SceneRenderer::Init(std::string* why) {
    Impl& m = *impl_;
    // Where offered, the surface variants compile while frames go on (LitPrograms).
    EnableBackgroundCompiles();
    if (!m.lit.Init(why)) return false;
#ifdef __EMSCRIPTEN__
    // Each compile waits on the browser's graphics process: one a frame keeps the
    // page's thread answering through the first views.
    m.lit.SpreadCompiles(1);
#endif
    m.depth = CompileProgram(shaders::kDepthVertex, shaders::kDepthFragment, why);
    if (!m.depth) return false;
    m.depthLightViewProj = glGetUniformLocation(m.depth, "uLightViewProj");
    m.sky = CompileProgram(shaders::kFullScreenVertex, shaders::kSkyFragment, why);
    if (!m.sky) return false;
    m.skyInverse = glGetUniformLocation(m.sky, "uInverseViewProj");
    m.skyHorizon = glGetUniformLocation(m.sky, "uHorizon");
    m.skyZenith = glGetUniformLocation(m.sky, "uZenith");
    m.skyToSun = glGetUniformLocation(m.sky, "uToSun");
    m.skySunColour = glGetUniformLocation(m.sky, "uSunColor");
    m.skyCamera = glGetUniformLocation(m.sky, "uCameraPos");
    for (int same = 0; same < 2; ++same) {
        Impl::Fxaa& f = m.fxaa[same];
        f.program = CompileProgram(shaders::kFullScreenVertex,
                                   std::string(same ? "#define SAME_SIZE 1\n" : "") + shaders::kFxaaFragment, why);
        if (!f.program) return false;
        f.scene = glGetUniformLocation(f.program, "uScene");
        f.texel = glGetUniformLocation(f.program, "uTexel");
        f.sceneNearest = glGetUniformLocation(f.program, "uSceneNearest");
    }
    // How the smaller 3D view is brought to the window (see PresentPicture).
    m.copy = CompileProgram(shaders::kWindowQuadVertex, shaders::kCopyFragment, why);
    if (!m.copy) return false;
    m.copyScene = glGetUniformLocation(m.copy, "uScene");
    glGenSamplers(1, &m.nearestSampler);
    glSamplerParameteri(m.nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(m.nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(m.nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(m.nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!m.particles.Init(why)) return false;
    glGenVertexArrays(1, &m.emptyVao);
    glGenBuffers(1, &m.instanceBuffer);
    glGenBuffers(1, &m.viewIndexBuffer);
    return true;
}

void SceneRenderer::SetCoveredByInterface(std::vector<WindowRect> rects) {
    impl_->coveredByInterface = std::move(rects);
}

void SceneRenderer::SetTextureSize(const std::string& name, int width, int height) {
    impl_->textureSizes[name] = {std::clamp(width, 16, 2048), std::clamp(height, 16, 2048)};
}

unsigned SceneRenderer::TextureFor(const std::string& name) const {
    auto it = impl_->textures.find(name);
    return it == impl_->textures.end() ? 0 : it->second->ShownTexture(impl_->frame);
}

const SceneDrawStats& SceneRenderer::stats() const { return impl_->stats; }

void SceneRenderer::SetViewScale(float share) { impl_->viewScale = share; }

void SceneRenderer::StartFilling() { glFlush(); }

void SceneRenderer::Impl::Gather(engine::Engine& engine, std::vector<Drawable>& out,
                                 std::vector<engine::Camera*>& cameras, Sun& sun,
                                 std::vector<engine::MeshRenderer*>& hidden) {
    bool haveSun = false;
    points.clear();
    probe = nullptr;
    for (auto& o : engine.objects()) {
        if (o->destroyed()) continue;
        for (auto& c : o->components()) {
            if (auto* r = ComponentAs<engine::MeshRenderer>(c.get())) {
                const GpuMesh* gm = r->isActiveAndEnabled() ? meshes.Get(r->mesh) : nullptr;
                if (gm) {
                    const engine::Transform& t = o->transform();
                    glm::mat4 model = ModelMatrix(t);
                    glm::vec4 c4 = model * glm::vec4(gm->centre[0], gm->centre[1], gm->centre[2], 1);
                    bool seeThrough = r->material && r->material->color.a < 0.999f;
                    const GpuMesh* distant = r->mesh.distantBelowPixels > 0 ? meshes.GetDistant(r->mesh) : nullptr;
                    out.push_back({r, gm, model, {c4.x, c4.y, c4.z}, gm->radius * MaxScale(t), seeThrough, distant,
                                   WorldHalfSize(model, {gm->halfSize[0], gm->halfSize[1], gm->halfSize[2]})});
                } else {
                    hidden.push_back(r);
                }
            } else if (auto* rp = ComponentAs<engine::ReflectionProbe>(c.get())) {
                if (!probe && rp->isActiveAndEnabled()) probe = rp;
            } else if (auto* cam = ComponentAs<engine::Camera>(c.get()); cam && cam->isActiveAndEnabled()) {
                cameras.push_back(cam);
            } else if (auto* l = ComponentAs<engine::Light>(c.get()); l && l->isActiveAndEnabled() &&
                                                                      l->kind == engine::Light::Kind::Point) {
                points.push_back({ToGlm(o->transform().position()), Linear(l->color) * l->intensity, l->range});
            } else if (l && !haveSun && l->isActiveAndEnabled() && l->kind == engine::Light::Kind::Directional) {
                haveSun = true;
                sun.toSun = -glm::normalize(ToGlm(o->transform().forward()));
                sun.colour = Linear(l->color) * l->intensity * 2.0f;
                sun.shadows = l->shadows;
            }
        }
    }
}

std::vector<Batch> SceneRenderer::Impl::Upload(const std::vector<const Drawable*>& list, bool groupAll) {
    std::vector<const Drawable*> order = list;
    if (groupAll) {
        // Same meshes together, keeping the near-first order of each mesh's first use.
        std::vector<const GpuMesh*> firstSeen;
        for (const Drawable* d : order)
            if (std::find(firstSeen.begin(), firstSeen.end(), d->mesh) == firstSeen.end()) firstSeen.push_back(d->mesh);
        std::stable_sort(order.begin(), order.end(), [&](const Drawable* a, const Drawable* b) {
            return std::find(firstSeen.begin(), firstSeen.end(), a->mesh) <
                   std::find(firstSeen.begin(), firstSeen.end(), b->mesh);
        });
    }
    instances.clear();
    std::vector<Batch> batches;
    for (const Drawable* d : order) {
        if (batches.empty() || batches.back().mesh != d->mesh || d->indexCount || batches.back().indexCount)
            batches.push_back({d->mesh, instances.size() / kInstanceFloats, 0, d->indexFirst, d->indexCount});
        ++batches.back().count;
        AppendInstance(instances, *d);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                 GL_STREAM_DRAW);
    return batches;
}

void SceneRenderer::Impl::DrawBatches(const std::vector<Batch>& batches) {
    for (const Batch& b : batches) {
        glBindVertexArray(b.mesh->vao);
        BindInstanceInputs(instanceBuffer, static_cast<long>(b.first * kInstanceFloats * sizeof(float)));
        auto n = static_cast<GLsizei>(b.count);
        if (b.indexCount) {
            // One call for the parts the view sees, whose indices the view has gathered.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, viewIndexBuffer);
            glDrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT,
                                    reinterpret_cast<const void*>(static_cast<uintptr_t>(b.indexFirst) * sizeof(uint32_t)), n);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.mesh->ibo);
            ++stats.drawCalls;
            stats.triangles += static_cast<long>(b.indexCount / 3) * static_cast<long>(b.count);
            continue;
        }
        if (b.mesh->ibo)
            glDrawElementsInstanced(GL_TRIANGLES, b.mesh->count, GL_UNSIGNED_INT, nullptr, n);
        else
            glDrawArraysInstanced(GL_TRIANGLES, 0, b.mesh->count, n);
        ++stats.drawCalls;
        stats.triangles += static_cast<long>(b.mesh->triangles) * static_cast<long>(b.count);
    }
    glBindVertexArray(0);
}

void SceneRenderer::Impl::DrawCasters(const std::vector<const Drawable*>& casters) {
    DrawBatches(Upload(casters, true));
    stats.shadowCasters += static_cast<int>(casters.size());
}

glm::mat4 SceneRenderer::Impl::ShadowPass(const std::vector<Drawable>& drawables, const engine::Camera& view,
                                          const Sun& sun, const RenderQuality& q, bool& haveShadows) {
    haveShadows = false;
    if (q.shadowMapSize <= 0 || !sun.shadows || !shadowMap.Ensure(q.shadowMapSize, q.filteredShadows) ||
        !staticMaps[0].Ensure(q.shadowMapSize, q.filteredShadows) ||
        !staticMaps[1].Ensure(q.shadowMapSize, q.filteredShadows))
        return glm::mat4(1);
    // A square of the ground round the spot ahead of the camera. Its centre moves in
    // steps of an eighth of its side, so the city's shadows are drawn again only then;
    // between steps only moving things are drawn over a copy of them.
    const engine::Transform& ct = view.transform();
    float half = q.shadowDistance * 0.5f;
    engine::Vec3 ahead = ct.forward();
    ahead.y = 0;
    ahead = ahead.Normalized();
    engine::Vec3 want = ct.position() + ahead * (half * 0.55f);
    float step = half * 0.25f;
    glm::vec3 centre{std::round(want.x / step) * step, 0, std::round(want.z / step) * step};
    auto viewProjAt = [&](glm::vec3 at) { return SunShadowProjection(sun.toSun, at, half); };
    auto castsAround = [&](const Drawable& d, glm::vec3 at) {
        if (!d.renderer->castShadows || (d.renderer->material && d.renderer->material->color.a < 0.5f)) return false;
        return engine::Distance(d.centre, {at.x, at.y, at.z}) <= half * 1.5f + d.radius;
    };
    auto stillAround = [&](glm::vec3 at) {
        std::vector<const Drawable*> still;
        for (const Drawable& d : drawables)
            if (d.renderer->staticGeometry && castsAround(d, at)) still.push_back(&d);
        return still;
    };

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glUseProgram(depth);
    // Only the faces turned to the sun: closed shapes cast the same outline with half the
    // fill. No mirror in the sun's view, so the world's counter-clockwise winding holds.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    auto drawStill = [&](ShadowMap& map, glm::vec3 at, bool clear, size_t part, size_t parts) {
        map.Bind();
        if (clear) glClear(GL_DEPTH_BUFFER_BIT);
        glUniformMatrix4fv(depthLightViewProj, 1, GL_FALSE, glm::value_ptr(viewProjAt(at)));
        std::vector<const Drawable*> still = stillAround(at);
        DrawCasters({still.begin() + static_cast<long>(still.size() * part / parts),
                     still.begin() + static_cast<long>(still.size() * (part + 1) / parts)});
    };
    // A jump (a reset, a new drive) draws the new square at once rather than leaving the
    // city unshadowed round the car while it is drawn in parts.
    const bool jumped = glm::distance(centre, staticCentre) > 2.5f * step;
    const bool fresh = !staticValid || jumped || sun.toSun != staticSun || staticSize != q.shadowMapSize;
    bool swapped = false;
    if (fresh) {
        drawStill(staticMaps[staticInUse], centre, true, 0, 1);
        staticCentre = centre;
        staticSun = sun.toSun;
        staticSize = q.shadowMapSize;
        staticValid = true;
        pendingParts = 0;
    } else if (centre != staticCentre) {
        // The square moved on: the next one is drawn into the spare map a part a frame
        // while this one serves (its fading edge hides the step), then they change places.
        if (pendingCentre != centre) pendingParts = 0;
        pendingCentre = centre;
        drawStill(staticMaps[1 - staticInUse], centre, pendingParts == 0, static_cast<size_t>(pendingParts),
                  kStaticShadowParts);
        if (++pendingParts == kStaticShadowParts) {
            staticInUse = 1 - staticInUse;
            staticCentre = centre;
            pendingParts = 0;
            swapped = true;
        }
    }
    const glm::mat4 lightViewProj = viewProjAt(staticCentre);
    glUniformMatrix4fv(depthLightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    const ShadowMap& staticShadows = staticMaps[staticInUse];
    auto casts = [&](const Drawable& d) { return castsAround(d, staticCentre); };
    const bool redrawStatic = fresh || swapped;
    // The live map is the static one with the moving things drawn over it. Copying all
    // of it every frame costs more than drawing them (a software rasteriser moves every
    // texel), so only the squares they covered last frame are copied back.
    const int size = shadowMap.size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, staticShadows.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowMap.framebuffer());
    if (redrawStatic || liveShadowTexture != shadowMap.texture()) {
        glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    } else {
        for (const glm::ivec4& r : movingRects)
            glBlitFramebuffer(r.x, r.y, r.z, r.w, r.x, r.y, r.z, r.w, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    liveShadowTexture = shadowMap.texture();
    shadowMap.Bind();
    std::vector<const Drawable*> moving;
    // A moving thing casts with its cheaper build where it has one (the driven and the
    // police car's traffic build): at about ten texels a metre its outline is the same,
    // for fewer triangles. The copies are drawn before any view reuses the scratch list.
    std::vector<Drawable>& cheaper = adjustedScratch;
    cheaper.clear();
    cheaper.reserve(drawables.size());  // never moves: the list points into it
    movingRects.clear();
    // Along the sun's bearing a shadow is longer than the thing is wide.
    const float texelsPerMetre = static_cast<float>(size) / (2 * half) * ShadowStretch(sun.toSun);
    for (const Drawable& d : drawables) {
        // Wheels and the like: their shadows fall within their car's.
        if (d.renderer->staticGeometry || d.radius < kSmallCasterRadius || !casts(d)) continue;
        if (d.distant) {
            cheaper.push_back(d);
            cheaper.back().mesh = d.distant;
            moving.push_back(&cheaper.back());
        } else {
            moving.push_back(&d);
        }
        // On the map, a thing covers the shadow of its bounding sphere.
        glm::vec4 p = lightViewProj * glm::vec4(d.centre.x, d.centre.y, d.centre.z, 1);
        float cx = (p.x * 0.5f + 0.5f) * static_cast<float>(size), cy = (p.y * 0.5f + 0.5f) * static_cast<float>(size);
        float r = d.radius * texelsPerMetre + 2;
        glm::ivec4 rect{std::max(0, static_cast<int>(cx - r)), std::max(0, static_cast<int>(cy - r)),
                        std::min(size, static_cast<int>(cx + r) + 1), std::min(size, static_cast<int>(cy + r) + 1)};
        if (rect.x < rect.z && rect.y < rect.w) movingRects.push_back(rect);
    }
    DrawCasters(moving);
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

void SceneRenderer::Impl::DrawSky(const engine::Camera& camera, const glm::mat4& viewProj, glm::vec3 eye,
                                  const Sun& sun) {
    // Behind everything already drawn: only the pixels still at the far plane pass.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glUseProgram(sky);
    glm::mat4 inverse = glm::inverse(viewProj);
    glUniformMatrix4fv(skyInverse, 1, GL_FALSE, glm::value_ptr(inverse));
    glm::vec3 horizon = Linear(camera.background), zenith = Linear(camera.skyTop);
    glUniform3fv(skyHorizon, 1, glm::value_ptr(horizon));
    glUniform3fv(skyZenith, 1, glm::value_ptr(zenith));
    glUniform3fv(skyToSun, 1, glm::value_ptr(sun.toSun));
    glUniform3fv(skySunColour, 1, glm::value_ptr(sun.colour));
    glUniform3fv(skyCamera, 1, glm::value_ptr(eye));
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

namespace {
// The sky's light from above, tinted by its colour.
glm::vec3 SkyLight(const engine::Camera& camera) {
    return Linear(camera.sky ? camera.skyTop : camera.background) * 0.3f + glm::vec3(0.24f, 0.25f, 0.27f);
}
}  // namespace

void SceneRenderer::Impl::UseProgram(const LitProgram& program, const engine::Camera& camera,
                                     const glm::mat4& viewProj, glm::vec3 eye, float farClip, const Sun& sun,
                                     const RenderQuality& q, const glm::mat4& lightViewProj, bool shadows, bool env) {
    u = program.u;
    glUseProgram(program.id);
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(u.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    float shadowTexelMetres = shadows ? q.shadowDistance / static_cast<float>(shadowMap.size()) : 0.0f;
    glUniform1f(u.shadowOffset, shadowTexelMetres * 1.5f);
    glUniform3fv(u.toSun, 1, glm::value_ptr(sun.toSun));
    glUniform3fv(u.sunColour, 1, glm::value_ptr(sun.colour));
    // The sky's light from above; the street's warm bounce below.
    glm::vec3 skyLight = SkyLight(camera);
    glUniform3fv(u.skyAmbient, 1, glm::value_ptr(skyLight));
    glUniform3f(u.groundAmbient, 0.16f, 0.14f, 0.12f);
    glUniform3fv(u.cameraPos, 1, glm::value_ptr(eye));
    glm::vec3 fog = Linear(camera.background);
    glUniform3fv(u.fogColour, 1, glm::value_ptr(fog));
    // Fog thickens towards the draw distance so the cut-off never shows; top-down
    // orthographic views (the minimap) stay clear.
    glUniform1f(u.fogStart, camera.orthographic ? 1e9f : farClip * 0.3f);
    glUniform1f(u.fogEnd, camera.orthographic ? 2e9f : farClip * 0.98f);
    glUniform1f(u.shadowTexel, shadows ? 1.0f / static_cast<float>(shadowMap.size()) : 0.0f);
    glActiveTexture(GL_TEXTURE0 + kEnvMapUnit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, env ? envMap.texture() : 0);
    glUniform1i(u.envMap, kEnvMapUnit);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap.texture() : 0);
    glUniform1i(u.shadowMap, 0);
    SetPointLights(q);
}

void SceneRenderer::Impl::DrawView(engine::Engine& engine, const std::vector<Drawable>& drawables,
                                   const engine::Camera& camera, int width, int height, const Sun& sun,
                                   const RenderQuality& q, const glm::mat4& lightViewProj, bool shadows,
                                   std::vector<engine::MeshRenderer*>* seen, const ProbeFace* face) {
    float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    // The rear mirror's little picture takes the plainest light: no shadows, no
    // reflections, lit at the corners, and the city only as far as the lowest quality
    // draws it; its pixels are too few to show more.
    const bool smallView = !seen && !face;
    float farClip = camera.orthographic ? camera.farClip
                                        : std::min({camera.farClip, q.drawDistance, smallView ? kSmallViewDistance : 1e9f});
    glm::mat4 viewProj = face ? face->viewProj : ProjectionMatrix(camera, aspect, farClip) * ViewMatrix(camera.transform());
    ViewFrustum frustum = face ? ViewFrustum::FromViewProj(viewProj) : ViewFrustum::For(camera, aspect, farClip);
    glm::vec3 eye = face ? face->eye : ToGlm(camera.transform().position());

    // The clear colour is what the display shows for the background (the shaders
    // tone-map, a plain clear does not, so a texture view's background matches).
    const engine::Color& bg = camera.background;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (seen) LeaveCoveredUnshaded();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    // Shapes wind counter-clockwise in the game's left-handed world; the camera's mirror
    // turns that clockwise on screen (a probe's faces look without one).
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(face ? GL_CCW : GL_CW);

    const bool env = haveEnv && !face && !smallView;
    const int taps = shadows && !smallView ? (q.softShadows ? 4 : 1) : 0;
    const bool perPixelAll = q.perPixelLighting && !smallView;
    // The cars (paint, chrome, glass) mirror the scene and are lit per pixel where the
    // quality allows it even when the rest is not; everything else is matte.
    const bool perPixelCars = (perPixelAll || q.perPixelCars) && !smallView;
    // The scene's picture is mirrored where the light is worked out per pixel. Lit at its
    // corners, a shiny face mirrors the sky's colours: a look-up in the picture there costs
    // the software rasteriser's one vertex thread far more than the smear it would give.
    auto variant = [&](bool car, bool shiny, int family) -> const LitProgram& {
        const bool perPixel = car ? perPixelCars : perPixelAll;
        return lit.Get({perPixel, family, taps, env && shiny && perPixel, std::min(q.pointLights, kShaderPointLights),
                        shiny});
    };
    auto use = [&](const LitProgram& p) {
        UseProgram(p, camera, viewProj, eye, farClip, sun, q, lightViewProj, taps > 0, env);
    };

    engine::Vec3 e{eye.x, eye.y, eye.z};
    // How many pixels of this view a metre spans one metre away: the measure of what is
    // small enough on screen for its cheaper build.
    const float pixelsPerRadian = static_cast<float>(height) / (2 * std::tan(glm::radians(camera.fieldOfView) / 2));
    std::vector<Drawable>& adjusted = adjustedScratch;
    adjusted.clear();
    adjusted.reserve(drawables.size());  // never moves: the lists below point into it
    viewIndices.clear();
    std::vector<const Drawable*> opaque, seeThrough;
    for (const Drawable& d : drawables) {
        if ((camera.cullingMask & (1 << (d.renderer->gameObject().layer() & 31))) == 0) continue;
        if (face && !d.renderer->reflected) continue;
        // The mirror's little picture leaves the street furniture out: all of its
        // vertex work for a few pixels.
        if (!seen && d.renderer->smallDetail) continue;
        bool small = (d.radius < kSmallDetailRadius || d.renderer->smallDetail) && !camera.orthographic;
        if (!frustum.Sees(d.centre, d.radius) ||
            (small && engine::Distance(d.centre, e) - d.radius > q.smallDetailDistance)) {
            if (seen) ++stats.culled;
            continue;
        }
        const engine::Mesh& mesh = d.renderer->mesh;
        const GpuMesh* chosen = d.mesh;
        bool leftOut = false;  // too small on screen and without a cheaper build: seen, not drawn
        if (mesh.distantBelowPixels > 0 && !camera.orthographic && !face) {
            const float feature = mesh.distantFeatureSize > 0 ? mesh.distantFeatureSize : d.radius;
            const float nearest = std::max(engine::Distance(d.centre, e) - d.radius, 0.01f);
            if (feature * pixelsPerRadian < mesh.distantBelowPixels * nearest) {
                leftOut = !d.distant;
                if (d.distant) chosen = d.distant;
            }
        }
        // The triangles of the build being drawn, where the game made them: a big mesh
        // keeps its parts there.
        const engine::MeshData* data =
            mesh.shape == engine::MeshShape::Custom ? (chosen == d.distant ? mesh.distantData : mesh.data).get() : nullptr;
        const int indexFirst = static_cast<int>(viewIndices.size());
        int indexCount = 0;
        if (!leftOut && data && !data->parts.empty()) {
            runs.clear();
            VisibleRuns(data->parts, d.model, frustum, camera.orthographic ? nullptr : &eye, runs);
            if (runs.empty()) {
                if (seen) ++stats.culled;
                continue;
            }
            if (runs.size() > 1 || runs[0].count < data->indices.size()) {
                for (const IndexRun& r : runs)
                    viewIndices.insert(viewIndices.end(), data->indices.begin() + r.first,
                                       data->indices.begin() + r.first + r.count);
                indexCount = static_cast<int>(viewIndices.size()) - indexFirst;
            }
        }
        if (seen) {
            seen->push_back(d.renderer);
            ++stats.drawn;
        }
        if (leftOut) continue;
        const Drawable* drawn = &d;
        if (chosen != d.mesh || indexCount) {
            adjusted.push_back(d);
            adjusted.back().mesh = chosen;
            adjusted.back().indexFirst = indexFirst;
            adjusted.back().indexCount = indexCount;
            drawn = &adjusted.back();
        }
        (drawn->seeThrough ? seeThrough : opaque).push_back(drawn);
    }
    if (!viewIndices.empty()) {
        // Into the buffer through the empty vertex array, whose indices nothing draws: an
        // element buffer is bound only where one is.
        glBindVertexArray(emptyVao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, viewIndexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(viewIndices.size() * sizeof(uint32_t)),
                     viewIndices.data(), GL_STREAM_DRAW);
        glBindVertexArray(0);
    }
    // Solid surfaces nearest first: what they hide then fails the depth test before
    // it is shaded, which is most of the cost on a software rasteriser. The big merged
    // city pieces go one by one in that order; small things share their mesh's call.
    auto nearSide = [&](const Drawable* d) { return engine::Distance(d->centre, e) - d->radius; };
    std::sort(opaque.begin(), opaque.end(),
              [&](const Drawable* a, const Drawable* b) { return nearSide(a) < nearSide(b); });
    // The cars first, being small and near; then by pattern families, each with the
    // program that holds their patterns: the plain things (street furniture), then the
    // buildings, which hide most of the street behind them, then the signs, then the
    // street; and last what lies under all of it.
    auto isCar = [](const Drawable* d) { return d->renderer->detailedLighting; };
    std::vector<const Drawable*> cars, underlays, groups[kAllPatterns + 1][2];  // [families][glossy], each near first
    for (const Drawable* d : opaque) {
        if (isCar(d)) cars.push_back(d);
        else if (d->renderer->underlay) underlays.push_back(d);
        else groups[d->mesh->patterns & kAllPatterns][Glossy(*d)].push_back(d);
    }
    if (!cars.empty()) {
        use(variant(true, true, 0));
        DrawBatches(Upload(cars, true));
    }
    for (int family : {0, 2, 6, 4, 3, 7, 5, 1}) {
        for (bool shiny : {true, false}) {
            const std::vector<const Drawable*>& part = groups[family][shiny];
            if (part.empty()) continue;
            use(variant(false, shiny, family));
            DrawBatches(Upload(part, true));
        }
    }
    for (const Drawable* d : underlays) {
        use(variant(false, Glossy(*d), d->mesh->patterns & kAllPatterns));
        DrawBatches(Upload({d}, true));
    }
    if (camera.sky && !camera.orthographic) DrawSky(camera, viewProj, eye, sun);
    // See-through surfaces last, farthest first, over what they cover; a run of car
    // windows is lit like the cars.
    std::sort(seeThrough.begin(), seeThrough.end(), [&](const Drawable* a, const Drawable* b) {
        return engine::Distance(a->centre, e) > engine::Distance(b->centre, e);
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (size_t i = 0; i < seeThrough.size();) {
        size_t j = i;
        while (j < seeThrough.size() && isCar(seeThrough[j]) == isCar(seeThrough[i])) ++j;
        use(variant(isCar(seeThrough[i]), true, 0));
        DrawBatches(Upload({seeThrough.begin() + static_cast<long>(i), seeThrough.begin() + static_cast<long>(j)}, false));
        i = j;
    }
    if (q.effects && !camera.orthographic && !face) {
        ParticlePainter::View v{viewProj, eye, sun.colour, SkyLight(camera)};
        int calls = particles.Draw(engine, camera, v, true);
        stats.drawCalls += calls;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// The reflection probe's six pictures, taken once per probe (at load): the world round
// it without the cars, lit but unshadowed, under the main camera's sky.
void SceneRenderer::Impl::PictureSurroundings(engine::Engine& engine, const std::vector<Drawable>& drawables,
                                              const engine::Camera& camera, const Sun& sun, const RenderQuality& q) {
    if (!probe || (probe == pictured && probe->version() == picturedVersion)) return;
    pictured = probe;
    picturedVersion = probe->version();
    haveEnv = false;
    if (!envMap.Ensure(std::clamp(probe->size, 16, 512))) return;
    const glm::vec3 eye = ToGlm(probe->transform().position());
    const float farClip = std::max(probe->farClip, 1.0f);
    const glm::mat4 projection = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, farClip);
    // The cube map's own face order and up directions.
    const glm::vec3 dirs[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const glm::vec3 ups[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
    for (int f = 0; f < 6; ++f) {
        ProbeFace face{projection * glm::lookAt(eye, eye + dirs[f], ups[f]), eye};
        envMap.BindFace(f);
        DrawView(engine, drawables, camera, envMap.size(), envMap.size(), sun, q, glm::mat4(1), false, nullptr, &face);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    haveEnv = true;
}

namespace {
// Window rects in the pixels of a view of that size, GL's rows bottom up, each shrunk
// by three pixels: smoothing reads a pixel's neighbours and scaling up blends two.
std::vector<WindowRect> InView(const std::vector<WindowRect>& rects, int width, int height, int viewW, int viewH) {
    constexpr int kInset = 3;
    if (width <= 0 || height <= 0) return {};
    const float sx = static_cast<float>(viewW) / static_cast<float>(width);
    const float sy = static_cast<float>(viewH) / static_cast<float>(height);
    std::vector<WindowRect> out;
    for (const WindowRect& r : rects) {
        int left = static_cast<int>(std::ceil(static_cast<float>(r.x) * sx)) + kInset;
        int right = static_cast<int>(std::floor(static_cast<float>(r.x + r.width) * sx)) - kInset;
        int top = static_cast<int>(std::ceil(static_cast<float>(r.y) * sy)) + kInset;
        int bottom = static_cast<int>(std::floor(static_cast<float>(r.y + r.height) * sy)) - kInset;
        if (right > left && bottom > top) out.push_back({left, viewH - bottom, right - left, bottom - top});
    }
    return out;
}
}  // namespace

// Under the interface's opaque pictures the depth is set to the nearest there is, so
// everything drawn there fails the depth test before it is shaded (a software
// rasteriser then skips those pixels whole). A scissored clear: no geometry to draw.
void SceneRenderer::Impl::LeaveCoveredUnshaded() {
    if (coveredInView.empty()) return;
    glEnable(GL_SCISSOR_TEST);
    glClearDepthf(0.0f);
    for (const WindowRect& r : coveredInView) {
        glScissor(r.x, r.y, r.width, r.height);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glClearDepthf(1.0f);
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::Impl::SmoothView(int viewW, int viewH, bool sameSize) {
    const Fxaa& f = fxaa[sameSize ? 1 : 0];
    glUseProgram(f.program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneView.texture());
    glUniform1i(f.scene, 0);
    glActiveTexture(GL_TEXTURE0 + kNearestSceneUnit);
    glBindTexture(GL_TEXTURE_2D, sceneView.texture());
    glBindSampler(kNearestSceneUnit, nearestSampler);
    glUniform1i(f.sceneNearest, kNearestSceneUnit);
    glUniform2f(f.texel, 1.0f / static_cast<float>(viewW), 1.0f / static_cast<float>(viewH));
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindSampler(kNearestSceneUnit, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    ++stats.drawCalls;
}

void SceneRenderer::Impl::PresentPicture(const RenderTarget& picture, int width, int height) {
    // Drawn, not blitted: the same bilinear picture, but a scaled blit costs the
    // browser's software rasteriser (SwiftShader) many times a textured triangle, and
    // on the desktop's (llvmpipe) it is the dearer of the two once the picture is
    // handed over before the widgets (see Render).
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glUseProgram(copy);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.texture());
    glUniform1i(copyScene, 0);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    ++stats.drawCalls;
}

void SceneRenderer::Prepare(engine::Engine& engine) {
    Impl& m = *impl_;
    Impl::Frame& f = m.next;
    f.drawables.clear();
    f.cameras.clear();
    f.hidden.clear();
    f.sun = {};
    m.Gather(engine, f.drawables, f.cameras, f.sun, f.hidden);
    f.prepared = true;
}

void SceneRenderer::Render(engine::Engine& engine, int width, int height, const std::function<void()>& meanwhile) {
    Impl& m = *impl_;
    if (!m.next.prepared) Prepare(engine);
    m.next.prepared = false;
    m.stats = {};
    ++m.frame;
    m.lit.NewFrame();
    if (m.frame % 120 == 0) m.meshes.DropUnused();
    RenderQuality q = QualityForLevel(engine.qualityLevel());
    if (m.viewScale > 0) q.renderScale = std::clamp(m.viewScale, std::min(q.lowestRenderScale, q.renderScale), q.renderScale);
    m.stats.viewScale = q.renderScale;
    const std::vector<Drawable>& drawables = m.next.drawables;
    const std::vector<engine::Camera*>& cameras = m.next.cameras;
    const std::vector<engine::MeshRenderer*>& hidden = m.next.hidden;
    const Sun& sun = m.next.sun;

    engine::Camera* main = nullptr;
    for (auto* c : cameras)
        if (c->targetTexture.empty() && (!main || c->depth > main->depth)) main = c;

    if (main) {
        glm::vec3 eye = ToGlm(main->transform().position());
        std::sort(m.points.begin(), m.points.end(), [&](const PointLight& a, const PointLight& b) {
            return glm::distance(a.position, eye) < glm::distance(b.position, eye);
        });
    }
    if (main) m.PictureSurroundings(engine, drawables, *main, sun, q);
    bool shadows = false;
    glm::mat4 lightViewProj(1);
    if (main) lightViewProj = m.ShadowPass(drawables, *main, sun, q, shadows);

    // The 3D view goes into a picture of its own first, with its own depth buffer, and
    // is smoothed or scaled on its way to the window; the widgets then go on top at the
    // window's full resolution. The desktop's window has no depth buffer for that
    // reason (see OpenWindow), so drawing straight into it is only the fallback for a
    // picture that could not be made.
    std::vector<engine::MeshRenderer*> seen;
    int viewW = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * q.renderScale)));
    int viewH = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * q.renderScale)));
    bool offscreen = m.sceneView.Ensure(viewW, viewH);
    if (offscreen) {
        m.sceneView.Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        viewW = width;
        viewH = height;
    }
    m.coveredInView = InView(m.coveredByInterface, width, height, viewW, viewH);
    if (main) {
        m.DrawView(engine, drawables, *main, viewW, viewH, sun, q, lightViewProj, shadows, &seen);
    } else {
        glClearColor(0.08f, 0.09f, 0.11f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Texture cameras, oldest first, every n-th frame as the quality says. They come after
    // the 3D view so that their vertex work overlaps its pixels being filled.
    if (m.frame % q.textureCameraEvery == 0 || m.textures.empty()) {
        for (auto* cam : cameras) {
            if (cam->targetTexture.empty()) continue;
            auto size = m.textureSizes.count(cam->targetTexture) ? m.textureSizes[cam->targetTexture]
                                                                  : std::pair{kDefaultTextureSize, kDefaultTextureSize};
            auto& picture = m.textures[cam->targetTexture];
            if (!picture) picture = std::make_unique<CameraPicture>();
            if (!picture->BeginDrawing(size.first, size.second, m.frame)) continue;
            m.DrawView(engine, drawables, *cam, size.first, size.second, sun, q, lightViewProj, shadows, nullptr);
            ++m.stats.textureViews;
        }
    }

    if (meanwhile) meanwhile();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (offscreen && q.antiAliasing) {
        const bool sameSize = viewW == width && viewH == height;
        // A view smaller than the window is smoothed at its own size and then scaled up:
        // a software rasteriser pays for every look-up of the smoothing pass, and the
        // view has a little over half the window's pixels at optimum.
        if (!sameSize && m.smoothedView.Ensure(viewW, viewH)) {
            m.smoothedView.Bind();
            m.SmoothView(viewW, viewH, true);
            m.PresentPicture(m.smoothedView, width, height);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, width, height);
            m.SmoothView(viewW, viewH, sameSize);
        }
    } else if (offscreen) {
        m.PresentPicture(m.sceneView, width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);  // the widgets go on the window, whatever was drawn last
    glViewport(0, 0, width, height);
    // The 3D view's pass over the window goes to the rasteriser before the first widget
    // is drawn. Left in one batch with them, the widgets' first draw waits for that pass
    // to be filled on a software rasteriser (llvmpipe), the game's thread idle
    // meanwhile: 2 ms of a frame at high.
    StartFilling();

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
