#include "backends/gl/lit_programs.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "backends/gl/gpu_mesh_cache.h"
#include "backends/gl/scene_shaders.h"
#include "backends/gl/shader_program.h"
#include "engine/log.h"

namespace backends {

// The map treats two variants as the same when neither orders before the other, so a field left
// out here would make differing variants share one program.
bool LitVariant::operator<(const LitVariant& o) const {
    return std::tie(perPixel, patterns, shadowTaps, envMap, pointLights, shiny) <
           std::tie(o.perPixel, o.patterns, o.shadowTaps, o.envMap, o.pointLights, o.shiny);
}

// Patterns of 5, for example, switch the street and sign families on and the building family off.
// perPixel has no line here because Compile uses it to choose the shader pair.
std::string LitDefines(const LitVariant& v) {
    auto define = [](const char* name, int value) {
        return std::string("#define ") + name + " " + std::to_string(value) + "\n";
    };
    return define("STREET_PATTERNS", (v.patterns & kStreetPatterns) != 0) +
                          define("BUILDING_PATTERNS", (v.patterns & kBuildingPatterns) != 0) +
                          define("SIGN_PATTERNS", (v.patterns & kSignPatterns) != 0) +
                          define("SHADOW_TAPS", v.shadowTaps) + define("ENV_MAP", v.envMap) +
                          define("POINT_LIGHTS", std::clamp(v.pointLights, 0, 4)) +
                          define("SHINY", v.shiny);
}

LitPrograms::~LitPrograms() {
    // Variants that failed to compile share the plainest's program: each is deleted once.
    std::set<GLuint> ids;
    for (const auto& [variant, program] : programs_)
        if (program.id) ids.insert(program.id);
    for (const auto& [variant, id] : compiling_) ids.insert(id);
    for (GLuint id : ids) glDeleteProgram(id);
}

unsigned LitPrograms::Start(const LitVariant& v) const {
    const std::string defines = LitDefines(v);
    return v.perPixel ? StartProgram(defines + shaders::kLitVertex, defines + shaders::kLitFragment)
                      : StartProgram(defines + shaders::kVertexLitVertex, defines + shaders::kVertexLitFragment);
}

bool LitPrograms::Finish(unsigned started, LitProgram& out, std::string* why) const {
    out.id = FinishProgram(started, why);
    if (!out.id) return false;
    auto at = [&](const char* name) { return glGetUniformLocation(out.id, name); };
    out.u = {at("uEnvMap"),      at("uPointCount"),   at("uPointPos[0]"),   at("uPointColor[0]"),
             at("uPointRange[0]"), at("uViewProj"),   at("uLightViewProj"), at("uShadowOffset"),
             at("uToSun"),       at("uSunColor"),     at("uSkyAmbient"),    at("uGroundAmbient"),
             at("uCameraPos"),   at("uFogColor"),     at("uFogStart"),      at("uFogEnd"),
             at("uShadowTexel"), at("uShadowMap")};
    return true;
}

bool LitPrograms::Compile(const LitVariant& v, LitProgram& out, std::string* why) { return Finish(Start(v), out, why); }

bool LitPrograms::Init(std::string* why) {
    if (!Compile({}, plainest_, why)) return false;
    programs_[{}] = plainest_;
    return true;
}

const LitProgram& LitPrograms::Keep(const LitVariant& v, unsigned started) {
    LitProgram p;
    std::string why;
    if (!Finish(started, p, &why)) {
        engine::Log::Error("a lit shader variant failed to compile, drawn plainer instead: " + why);
        return programs_[v] = plainest_;
    }
    return programs_[v] = p;
}

const LitProgram& LitPrograms::Get(const LitVariant& v) {
    auto it = programs_.find(v);
    if (it != programs_.end()) return it->second;
    if (!BackgroundCompiles()) {
        if (compilesLeft_ == 0) return plainest_;
        if (compilesLeft_ > 0) --compilesLeft_;
        return Keep(v, Start(v));
    }
    auto pending = compiling_.find(v);
    if (pending == compiling_.end()) {
        compiling_[v] = Start(v);
        return plainest_;
    }
    if (!ProgramFinished(pending->second)) return plainest_;
    unsigned started = pending->second;
    compiling_.erase(pending);
    return Keep(v, started);
}

}  // namespace backends
