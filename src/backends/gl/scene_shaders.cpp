#include "backends/gl/scene_shaders.h"

#include <string>

namespace backends::shaders {
namespace {
// Distance fog; also where the eye is.
const std::string kFog = R"(
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
float Fog(vec3 world) {
    float dist = length(uCameraPos - world);
    return clamp((dist - uFogStart) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
}
)";

// How a surface is lit, shared by the per-pixel and the per-vertex variants. The sun's
// direct light comes out apart from the rest so the shadow can dim it alone.
const std::string kSurfaceLighting = R"(
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uMetallic;
uniform float uSmoothness;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
const int kMaxPointLights = 4;
uniform int uPointCount;
uniform vec3 uPointPos[kMaxPointLights];
uniform vec3 uPointColor[kMaxPointLights];
uniform float uPointRange[kMaxPointLights];

// Point lights (police lights, lamps) fade smoothly to nothing at their range.
vec3 PointLights(vec3 world, vec3 n, vec3 base) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < kMaxPointLights; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPos[i] - world;
        float dist = length(d);
        float fade = clamp(1.0 - dist / max(uPointRange[i], 0.001), 0.0, 1.0);
        sum += base * uPointColor[i] * max(dot(n, d / max(dist, 0.001)), 0.0) * fade * fade;
    }
    return sum;
}

void Surface(vec3 world, vec3 n, float shade, out vec3 rest, out vec3 sunLit) {
    vec3 toEye = normalize(uCameraPos - world);
    vec3 base = uColor.rgb * shade;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float paint = 1.0 - 0.75 * uMetallic;
    rest = base * ambient * paint;

    // Chrome and paint mirror a simple sky: bright above the horizon, dark ground below.
    vec3 r = reflect(-toEye, n);
    vec3 sky = mix(uFogColor * 1.15, uSkyAmbient * 1.6, clamp(r.y * 2.0, 0.0, 1.0));
    vec3 env = mix(uGroundAmbient * 0.6, sky, smoothstep(-0.05, 0.05, r.y));
    rest += env * mix(vec3(1.0), base, 0.35) * uMetallic;
    float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 5.0);
    rest += env * fresnel * uSmoothness * 0.25;
    rest += PointLights(world, n, base);
    rest += uEmission;

    vec3 halfway = normalize(uToSun + toEye);
    float gloss = mix(8.0, 200.0, uSmoothness);
    sunLit = base * uSunColor * max(dot(n, uToSun), 0.0) * paint;
    sunLit += uSunColor * pow(max(dot(n, halfway), 0.0), gloss) * uSmoothness * (0.3 + 0.7 * uMetallic);
}
)";

// How much of the sun reaches a fragment, from the shadow map (needs kFog first).
const std::string kSunShadow = R"(
uniform int uShadowMode;  // 0 none, 1 one tap, 2 nine taps
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;

float SunLight(vec4 lightPos) {
    if (uShadowMode == 0) return 1.0;
    vec3 p = lightPos.xyz / lightPos.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    p.z -= 0.002;
    if (uShadowMode == 1) return texture(uShadowMap, p);
    float sum = 0.0;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            sum += texture(uShadowMap, p + vec3(float(i), float(j), 0.0) * uShadowTexel);
    return sum / 9.0;
}

// The pixel's final colour. Faces turned from the sun skip the shadow lookup, the
// dearest part of the pixel.
vec3 Finish(vec3 rest, vec3 sunLit, vec4 lightPos, vec3 world) {
    vec3 colour = rest;
    if (dot(sunLit, vec3(1.0)) > 0.001) colour += sunLit * SunLight(lightPos);
    return mix(colour, uFogColor, Fog(world));
}
)";

const std::string kMeshInputs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aShade;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
)";
}  // namespace

const std::string kLitVertex = kMeshInputs + R"(
out vec3 vWorld;
out vec3 vNormal;
out float vShade;
out vec4 vLightPos;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vShade = aShade;
    vLightPos = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

const std::string kLitFragment = kFog + kSurfaceLighting + kSunShadow + R"(
in vec3 vWorld;
in vec3 vNormal;
in float vShade;
in vec4 vLightPos;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 rest, sunLit;
    Surface(vWorld, n, vShade, rest, sunLit);
    fragColor = vec4(Finish(rest, sunLit, vLightPos, vWorld), uColor.a);
}
)";

// The city's faces are flat and small next to the view, so lighting their corners and
// blending across costs little look and most of the per-pixel work; only the shadow
// and the fog stay per pixel (roads are long: fog at their far corners would tint
// them all).
const std::string kVertexLitVertex = kMeshInputs + kFog + kSurfaceLighting + R"(
out vec3 vWorld;
out vec3 vRest;
out vec3 vSunLit;
out vec4 vLightPos;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    Surface(world.xyz, normalize(uNormalMatrix * aNormal), aShade, vRest, vSunLit);
    vLightPos = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

const std::string kVertexLitFragment = kFog + kSunShadow + R"(
uniform vec4 uColor;
in vec3 vWorld;
in vec3 vRest;
in vec3 vSunLit;
in vec4 vLightPos;
out vec4 fragColor;
void main() { fragColor = vec4(Finish(vRest, vSunLit, vLightPos, vWorld), uColor.a); }
)";

const std::string kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPos, 1.0); }
)";

const std::string kDepthFragment = R"(
void main() {}
)";

}  // namespace backends::shaders
