#include "backends/gl/scene_shaders.h"

#include <string>

namespace backends::shaders {
namespace {
// Colours arrive as sRGB; light adds up in linear space; the picture leaves through a
// gentle filmic curve and back to sRGB, so bright sun never clips to flat white.
const std::string kColourSpace = R"(
// Gamma 2 rather than 2.2: a square and a square root cost a software rasteriser a
// fraction of a power, and nobody tells them apart.
vec3 ToLinear(vec3 c) { c = max(c, vec3(0.0)); return c * c; }
vec3 ToDisplay(vec3 c) {
    c *= 0.8;
    c = (c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14);
    return sqrt(clamp(c, 0.0, 1.0));
}
)";

// Distance fog in the sky's horizon colour; also where the eye is.
const std::string kFog = R"(
uniform vec3 uCameraPos;
uniform vec3 uFogColor;  // linear
uniform float uFogStart;
uniform float uFogEnd;
float Fog(vec3 world) {
    float dist = length(uCameraPos - world);
    float f = clamp((dist - uFogStart) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
    return f * f * (3.0 - 2.0 * f);
}
)";

// How a surface is lit, shared by the per-pixel and the per-vertex variants. Light
// that the surface colour multiplies (diffuse) comes apart from light it does not
// (reflections, highlights, glow), and the sun's share of each apart from the rest,
// so the shadow dims the sun alone and patterns can change the colour per pixel.
const std::string kSurfaceLighting = R"(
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
vec3 PointLights(vec3 world, vec3 n) {
    vec3 sum = vec3(0.0);
    // As many as the quality level lights with: the loop runs in full for every pixel.
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPos[i] - world;
        float dist = length(d);
        float fade = clamp(1.0 - dist / max(uPointRange[i], 0.001), 0.0, 1.0);
        sum += uPointColor[i] * (0.35 + 0.65 * max(dot(n, d / max(dist, 0.001)), 0.0)) * fade * fade;
    }
    return sum;
}

// What a shiny surface mirrors: the picture of the scene taken at load when there is
// one, else the horizon's haze, blue above, dark ground below.
#if ENV_MAP
uniform samplerCube uEnvMap;
vec3 Environment(vec3 r) {
    vec3 c = texture(uEnvMap, r).rgb;
    return c * c * 1.3;
}
#else
vec3 Environment(vec3 r) {
    vec3 sky = mix(uFogColor, uSkyAmbient * 1.4, clamp(r.y * 1.5, 0.0, 1.0));
    return mix(uGroundAmbient * 0.5, sky, smoothstep(-0.08, 0.04, r.y));
}
#endif

vec3 Luma(vec3 c) { return vec3(dot(c, vec3(0.3, 0.59, 0.11))); }
// A clear lacquer mirrors mostly light and only a little of the colour behind it.
vec3 LacquerSees(vec3 env) { return mix(Luma(env), env, 0.35); }

void Surface(vec3 world, vec3 n, vec3 albedo, float metallic, float smoothness, vec3 emission,
             out vec3 diffuse, out vec3 sunDiffuse, out vec3 extra, out vec3 sunSpec) {
    vec3 toEye = normalize(uCameraPos - world);
    float paint = 1.0 - 0.8 * metallic;
    // Hemisphere light: the sky from above, the warm bounce of the street from below,
    // so walls and car sides turned from the sun still read.
    float up = n.y * 0.5 + 0.5;
    diffuse = (mix(uGroundAmbient, uSkyAmbient, up) + PointLights(world, n)) * paint;
    sunDiffuse = uSunColor * max(dot(n, uToSun), 0.0) * paint;

#if SHINY
    vec3 r = reflect(-toEye, n);
    vec3 env = Environment(r);
    float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 5.0);
    // A mirror (chrome) shows what it sees in its colours; a metallic paint's flakes show
    // its brightness in the paint's own colour, so a brick street mirrored on a green roof
    // reads as light on green, never as an orange patch.
    vec3 mirrored = env * mix(vec3(1.0), albedo, 0.5);
    vec3 flakes = albedo * Luma(env) * 1.6;
    extra = mix(flakes, mirrored, metallic * metallic) * metallic + LacquerSees(env) * fresnel * smoothness * 0.35 +
            emission;
#else
    extra = emission;  // the city's stone and asphalt mirror nothing
#endif

#if SHINY || !defined(CORNER_LIGHT)
    vec3 halfway = normalize(uToSun + toEye);
    float gloss = mix(8.0, 256.0, smoothness);
    sunSpec = uSunColor * pow(max(dot(n, halfway), 0.0), gloss) * smoothness * (0.25 + 0.75 * metallic);
#else
    // The matte city lit at its corners: a highlight there would only smear across the face.
    sunSpec = vec3(0.0);
#endif
}

// The lacquer over a car's paint: it mirrors the scene, most at grazing angles, and
// puts a small sharp highlight of the sun over the paint's own.
void ClearCoat(vec3 world, vec3 n, float coat, inout vec3 extra, inout vec3 sunSpec) {
#if SHINY
    vec3 toEye = normalize(uCameraPos - world);
    float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 5.0);
    extra += LacquerSees(Environment(reflect(-toEye, n))) * (0.04 + 0.5 * fresnel) * coat;
    vec3 halfway = normalize(uToSun + toEye);
    sunSpec += uSunColor * pow(max(dot(n, halfway), 0.0), 700.0) * coat * 3.0;
#endif
}
)";

// A repeatable random number in 0..1 for a cell, from multiplies and adds alone (a sine
// costs a software rasteriser a long polynomial for every pixel).
const std::string kHash = R"(
float Hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
)";

// Patterns drawn per pixel from the vertex's pattern coordinates: windows, lane lines,
// zebra crossings, paving, posters, roller doors. Returns the colour and how much of
// it is glass (which mirrors the sky).
const std::string kPatterns = kHash + R"(
float Box(vec2 p, vec2 lo, vec2 hi) {
    vec2 a = step(lo, p) * step(p, hi);
    return a.x * a.y;
}

vec4 Facade(vec3 base, vec2 uv, int variant) {
    // u counts window bays along the wall, v storeys up from the street.
    vec2 cell = fract(uv);
    vec2 bay = floor(uv);
    float ground = 1.0 - step(1.0, uv.y);
    vec3 frame = base * 0.72;
    vec3 glass = vec3(0.06, 0.09, 0.13);
    if (ground > 0.5) {
        // Shop fronts: wide glass with a sill and an awning band; every few bays a door.
        float door = step(0.75, Hash(bay + float(variant)));
        float pane = door > 0.5 ? Box(cell, vec2(0.3, 0.0), vec2(0.7, 0.78)) : Box(cell, vec2(0.06, 0.18), vec2(0.94, 0.78));
        float band = Box(cell, vec2(0.0, 0.82), vec2(1.0, 0.95));
        vec3 awning = mix(vec3(0.75, 0.2, 0.15), vec3(0.15, 0.4, 0.7), step(0.5, Hash(vec2(bay.x * 0.37, float(variant)))));
        vec3 c = mix(base * 0.85, awning, band);
        return vec4(mix(c, door > 0.5 ? vec3(0.25, 0.16, 0.1) : glass * 1.4, pane), pane * (1.0 - door));
    }
    float style = float(variant - (variant / 3) * 3);
    vec2 lo = style < 0.5 ? vec2(0.2, 0.28) : (style < 1.5 ? vec2(0.1, 0.2) : vec2(0.32, 0.15));
    vec2 hi = style < 0.5 ? vec2(0.8, 0.82) : (style < 1.5 ? vec2(0.9, 0.8) : vec2(0.68, 0.88));
    float win = Box(cell, lo, hi);
    // Some windows lit, some with blinds: the wall is not a copy of itself.
    float h = Hash(bay + float(variant) * 7.0);
    vec3 pane = glass * (0.7 + 0.8 * h) + vec3(0.02, 0.03, 0.05) * cell.y;
    pane = mix(pane, vec3(0.55, 0.5, 0.4), step(0.86, h));
    float sill = Box(cell, vec2(lo.x - 0.04, lo.y - 0.06), vec2(hi.x + 0.04, lo.y));
    vec3 c = mix(base, frame, sill);
    return vec4(mix(c, pane, win), win);
}

vec4 Road(vec3 base, vec2 uv, float halfWidth) {
    float across = abs(uv.x);
    vec3 paint = vec3(0.92, 0.92, 0.88);
    // A dashed line down the middle, solid lines at the edges.
    float dash = step(fract(uv.y / 6.0), 0.5) * step(across, 0.12);
    float edge = step(halfWidth - 0.55, across) * step(across, halfWidth - 0.35);
    float wear = 0.9 + 0.1 * Hash(floor(uv * 1.7));
    return vec4(mix(base * wear, paint, max(dash, edge)), 0.0);
}

vec4 Crossing(vec3 base, vec2 uv) {
    float stripe = step(fract(uv.x / 1.2), 0.5);
    return vec4(mix(base, vec3(0.9, 0.9, 0.86), stripe), 0.0);
}

vec4 Paving(vec3 base, vec2 uv) {
    vec2 c = fract(uv / 1.5);
    float joint = 1.0 - Box(c, vec2(0.04), vec2(0.96));
    return vec4(base * (1.0 - 0.18 * joint) * (0.95 + 0.08 * Hash(floor(uv / 1.5))), 0.0);
}

vec4 Poster(vec2 uv, int variant) {
    // The game's own adverts: a bold sky, a sun or a fuel drop, a road running off
    // into it and a banner across the foot.
    int k = variant - (variant / 4) * 4;
    vec3 top = k == 0 ? vec3(1.0, 0.55, 0.1) : (k == 1 ? vec3(0.1, 0.6, 0.95) : (k == 2 ? vec3(0.9, 0.15, 0.4) : vec3(0.2, 0.75, 0.35)));
    vec3 bottom = top * 0.35;
    vec3 c = mix(bottom, top, uv.y);
    vec2 sunAt = vec2(0.7, 0.62);
    float disc = step(length((uv - sunAt) * vec2(1.8, 1.0)), 0.22);
    c = mix(c, k == 1 ? vec3(0.95, 0.85, 0.2) : vec3(1.0, 0.95, 0.75), disc);
    float road = step(abs(uv.x - 0.35) * 1.6, 0.5 - uv.y) * step(uv.y, 0.5);
    c = mix(c, vec3(0.12), road);
    float stripe = road * step(abs(uv.x - 0.35), 0.015) * step(fract(uv.y * 10.0), 0.5);
    c = mix(c, vec3(1.0), stripe);
    float banner = Box(uv, vec2(0.0, 0.0), vec2(1.0, 0.16));
    c = mix(c, vec3(0.05, 0.05, 0.08), banner);
    float letters = banner * Box(uv, vec2(0.08, 0.04), vec2(0.92, 0.12)) * step(0.35, fract(uv.x * 9.0));
    c = mix(c, vec3(1.0, 0.85, 0.1), letters);
    float rim = 1.0 - Box(uv, vec2(0.02), vec2(0.98));
    return vec4(mix(c, vec3(0.9), rim), 0.0);
}

vec4 Shutter(vec3 base, vec2 uv) {
    float slat = 0.85 + 0.15 * step(0.5, fract(uv.y * 6.0));
    return vec4(base * slat, 0.0);
}

// pattern = kind + 16 * variant; uv in the pattern's own units. A software rasteriser
// works through every branch for every pixel, so each program holds only the
// patterns of the meshes it draws: STREET_PATTERNS, BUILDING_PATTERNS, SIGN_PATTERNS.
vec4 Pattern(vec3 base, float pattern, vec2 uv) {
#if !STREET_PATTERNS && !BUILDING_PATTERNS && !SIGN_PATTERNS
    return vec4(base, 0.0);
#else
    int p = int(pattern + 0.5);
    int kind = p - (p / 16) * 16;
    int variant = p / 16;
    if (kind == 0) return vec4(base, 0.0);
#if STREET_PATTERNS
    if (kind == 2) return Road(base, uv, float(variant) * 0.5);
    if (kind == 3) return Crossing(base, uv);
    if (kind == 4) return Paving(base, uv);
    if (kind == 5) return vec4(base * (0.9 + 0.15 * Hash(floor(uv * 0.7))), 0.0);
#endif
#if BUILDING_PATTERNS
    if (kind == 1) return Facade(base, uv, variant);
    if (kind == 6) return vec4(base * (0.92 + 0.08 * Hash(floor(uv * 2.0))), 0.0);
#endif
#if SIGN_PATTERNS
    if (kind == 7) return Poster(uv, variant);
    if (kind == 8) return Shutter(base, uv);
#endif
    return vec4(base, 0.0);
#endif
}
)";

// How much of the sun reaches a fragment, from the shadow map. The shadow fades out
// towards the map's edge, so where the map ends no cut-off line shows.
const std::string kSunShadow = R"(
#if SHADOW_TAPS > 0
uniform float uShadowTexel;
uniform highp sampler2DShadow uShadowMap;

float SunLight(vec4 lightPos) {
    // The sun's view is orthographic: no divide by w.
    vec3 p = lightPos.xyz * 0.5 + 0.5;
    vec2 edge = abs(lightPos.xy);
    float reach = clamp((0.97 - max(edge.x, edge.y)) * (1.0 / 0.17), 0.0, 1.0);
    // Past the far side of the map nothing is shadowed.
    reach *= step(p.z, 0.9999);
#if SHADOW_TAPS == 1
    float lit = texture(uShadowMap, p);
#else
    float o = uShadowTexel * 0.7;
    float lit = 0.25 * (texture(uShadowMap, p + vec3(-o, -o, 0.0)) + texture(uShadowMap, p + vec3(o, -o, 0.0)) +
                        texture(uShadowMap, p + vec3(-o, o, 0.0)) + texture(uShadowMap, p + vec3(o, o, 0.0)));
#endif
    return mix(1.0, lit, reach);
}
#else
float SunLight(vec4 lightPos) { return 1.0; }
#endif

// The pixel's final colour, on the display.
vec4 Finish(vec3 base, float alpha, float pattern, vec2 uv, vec3 diffuse, vec3 sunDiffuse, vec3 extra, vec3 sunSpec,
            vec4 lightPos, vec3 world) {
    vec4 surface = Pattern(base, pattern, uv);
    vec3 albedo = surface.rgb;
    float sun = SunLight(lightPos);
    vec3 colour = albedo * (diffuse + sunDiffuse * sun) + extra + sunSpec * sun;
    // Glass mirrors the sky: brighter towards the top of each pane.
    colour += surface.a * (uSkyAmbient * 0.35 + sunSpec * sun * 2.0);
    return vec4(ToDisplay(mix(colour, uFogColor, Fog(world))), alpha);
}
)";

// Per-vertex inputs of every mesh and per-instance inputs of every drawn object: its
// placement and material. Instances of one mesh go out in one draw call.
const std::string kMeshInputs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aShade;
layout(location = 3) in vec3 aColor;
layout(location = 4) in vec3 aPattern;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iEmission;  // rgb glow, a metallic
layout(location = 11) in vec4 iSurface;   // x smoothness, y clear coat, z brake-lamp glow
layout(location = 12) in vec4 aFinish;    // paint share, own metallic, own smoothness, own glow
layout(location = 13) in float aLamp;     // share of the glow that brightens with the brake lamps
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uShadowOffset;  // metres along the normal, against acne on lit faces

mat4 Model() { return mat4(iModel0, iModel1, iModel2, iModel3); }
// The normal through a placement that scales each axis: divide by the squared scale.
vec3 WorldNormal(mat4 m) {
    vec3 s2 = vec3(dot(m[0].xyz, m[0].xyz), dot(m[1].xyz, m[1].xyz), dot(m[2].xyz, m[2].xyz));
    return normalize(mat3(m) * (aNormal / max(s2, vec3(1e-8))));
}
)";

// Where the paint share is 0 (a car's tyres, glass, lamps) the vertex keeps its own
// colour and finish; where it is 1 the material's apply, times the vertex colour.
const std::string kVertexAlbedo = R"(
vec3 Albedo() { return ToLinear(mix(vec3(1.0), iColor.rgb, aFinish.x) * aColor * aShade); }
float Metallic() { return mix(aFinish.y, iEmission.a, aFinish.x); }
float Smoothness() { return mix(aFinish.z, iSurface.x, aFinish.x); }
float Coat() { return iSurface.y * aFinish.x; }
vec3 Emission() { return ToLinear(iEmission.rgb) * aFinish.x + ToLinear(aColor) * (aFinish.w + aLamp * iSurface.z); }
)";
}  // namespace

const std::string kLitVertex = kMeshInputs + kColourSpace + kVertexAlbedo + R"(
out vec3 vWorld;
out vec3 vNormal;
out vec3 vBase;
out vec3 vPattern;
out vec4 vLightPos;
out vec4 vMaterial;  // metallic, smoothness, alpha
out vec3 vEmission;
void main() {
    mat4 m = Model();
    vec4 world = m * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = WorldNormal(m);
    vBase = Albedo();
    vPattern = aPattern;
    vLightPos = uLightViewProj * vec4(world.xyz + vNormal * uShadowOffset, 1.0);
    vMaterial = vec4(Metallic(), Smoothness(), iColor.a, Coat());
    vEmission = Emission();
    gl_Position = uViewProj * world;
}
)";

const std::string kLitFragment = kColourSpace + kFog + kSurfaceLighting + kPatterns + kSunShadow + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vBase;
in vec3 vPattern;
in vec4 vLightPos;
in vec4 vMaterial;
in vec3 vEmission;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 diffuse, sunDiffuse, extra, sunSpec;
    Surface(vWorld, n, vBase, vMaterial.x, vMaterial.y, vEmission, diffuse, sunDiffuse, extra, sunSpec);
    ClearCoat(vWorld, n, vMaterial.w, extra, sunSpec);
    fragColor = Finish(vBase, vMaterial.z, vPattern.x, vPattern.yz, diffuse, sunDiffuse, extra, sunSpec, vLightPos, vWorld);
}
)";

// The city's faces are flat and small next to the view, so lighting their corners and
// blending across costs little look and most of the per-pixel work; the patterns, the
// shadow and the fog stay per pixel (roads are long: fog at their far corners would
// tint them all).
// Without shadows the sun's share needs no keeping apart: the light that the colour
// multiplies and the light added over it are summed at the corners (fewer values for
// the rasteriser to carry across each face).
// A matte surface has no highlight to carry either: three values.
const std::string kCornerLight = R"(
#if SHADOW_TAPS == 0
#define CORNER_VALUES 2
#elif SHINY
#define CORNER_VALUES 4
#else
#define CORNER_VALUES 3
#endif
)";

const std::string kVertexLitVertex = "#define CORNER_LIGHT 1\n" + kCornerLight + kMeshInputs + kColourSpace +
                                     kVertexAlbedo + kFog + kSurfaceLighting + R"(
out vec3 vWorld;
out vec4 vBase;  // rgb albedo, a opacity
out vec3 vPattern;
out vec3 vLight[CORNER_VALUES];  // diffuse, added[, sun's diffuse, sun's highlight]
out vec4 vLightPos;
void main() {
    mat4 m = Model();
    vec4 world = m * vec4(aPos, 1.0);
    vec3 n = WorldNormal(m);
    vWorld = world.xyz;
    vec3 albedo = Albedo();
    vBase = vec4(albedo, iColor.a);
    vPattern = aPattern;
    vec3 diffuse, sunDiffuse, extra, sunSpec;
    Surface(world.xyz, n, albedo, Metallic(), Smoothness(), Emission(), diffuse, sunDiffuse, extra, sunSpec);
    ClearCoat(world.xyz, n, Coat(), extra, sunSpec);
#if CORNER_VALUES == 2
    vLight[0] = diffuse + sunDiffuse;
    vLight[1] = extra + sunSpec;
#else
    vLight[0] = diffuse;
    vLight[1] = extra;
    vLight[2] = sunDiffuse;
#if CORNER_VALUES == 4
    vLight[3] = sunSpec;
#endif
#endif
    vLightPos = uLightViewProj * vec4(world.xyz + n * uShadowOffset, 1.0);
    gl_Position = uViewProj * world;
}
)";

const std::string kVertexLitFragment = kCornerLight + kColourSpace + kFog + R"(
uniform vec3 uSkyAmbient;
)" + kPatterns + kSunShadow + R"(
in vec3 vWorld;
in vec4 vBase;
in vec3 vPattern;
in vec3 vLight[CORNER_VALUES];
in vec4 vLightPos;
out vec4 fragColor;
void main() {
#if CORNER_VALUES == 2
    vec3 sunDiffuse = vec3(0.0), sunSpec = vec3(0.0);
#elif CORNER_VALUES == 3
    vec3 sunDiffuse = vLight[2], sunSpec = vec3(0.0);
#else
    vec3 sunDiffuse = vLight[2], sunSpec = vLight[3];
#endif
    fragColor = Finish(vBase.rgb, vBase.a, vPattern.x, vPattern.yz, vLight[0], sunDiffuse, vLight[1], sunSpec, vLightPos,
                       vWorld);
}
)";

const std::string kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPos, 1.0); }
)";

const std::string kDepthFragment = R"(
void main() {}
)";

// One triangle over the whole view.
const std::string kFullScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The open sky behind everything: haze at the horizon (the fog's colour, so far
// buildings melt into it), blue overhead, the sun's disc and glow, a few soft clouds.
const std::string kSkyFragment = kColourSpace + R"(
uniform mat4 uInverseViewProj;
uniform vec3 uHorizon;  // linear
uniform vec3 uZenith;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uCameraPos;
in vec2 vUv;
out vec4 fragColor;
)" + kHash + R"(
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0)), f.x), f.y);
}
void main() {
    vec4 far = uInverseViewProj * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPos);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 c = mix(uHorizon, uZenith, pow(up, 0.55));
    float toSun = max(dot(dir, uToSun), 0.0);
    c += uSunColor * (pow(toSun, 12.0) * 0.25 + pow(toSun, 600.0) * 6.0);
    // Clouds on a plane high above, thinning towards the horizon.
    if (dir.y > 0.02) {
        vec2 at = dir.xz / dir.y * 0.9 + uCameraPos.xz * 0.002;
        float n = Noise(at) * 0.65 + Noise(at * 2.3 + 5.0) * 0.35;
        float cloud = smoothstep(0.55, 0.8, n) * smoothstep(0.02, 0.25, dir.y);
        c = mix(c, vec3(1.0, 0.98, 0.95) * (0.8 + 0.4 * toSun), cloud * 0.85);
    }
    fragColor = vec4(ToDisplay(c), 1.0);
}
)";

// Fast approximate anti-aliasing: blends along the edges it finds by their contrast.
// SAME_SIZE writes a picture of the scene's own size; without it the pass also scales
// the scene up to the window.
const std::string kFxaaFragment = R"(
uniform sampler2D uScene;
uniform sampler2D uSceneNearest;  // the same picture unfiltered: the neighbours only find edges
uniform vec2 uTexel;  // one pixel of the scene picture
in vec2 vUv;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
#ifdef SAME_SIZE
    vec3 m = texture(uSceneNearest, vUv).rgb;  // a filtered tap costs several plain ones
#else
    vec3 m = texture(uScene, vUv).rgb;
#endif
    float lNW = Luma(texture(uSceneNearest, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
    float lNE = Luma(texture(uSceneNearest, vUv + vec2(1.0, -1.0) * uTexel).rgb);
    float lSW = Luma(texture(uSceneNearest, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
    float lSE = Luma(texture(uSceneNearest, vUv + vec2(1.0, 1.0) * uTexel).rgb);
    float lM = Luma(m);
    float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
    float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
    // Flat areas keep their pixel (both sides of a branch cost a software rasteriser the
    // same, so the blend below is worked out everywhere and chosen at the end).
    float edge = step(max(0.04, lMax * 0.12), lMax - lMin);
    vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
    float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
    float rcpMin = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * rcpMin, vec2(-6.0), vec2(6.0)) * uTexel;
    // Two taps along the edge, blended with the pixel itself.
    vec3 a = 0.5 * (texture(uScene, vUv - dir * (1.0 / 6.0)).rgb + texture(uScene, vUv + dir * (1.0 / 6.0)).rgb);
    fragColor = vec4(mix(m, mix(a, m, 0.25), edge), 1.0);
}
)";

// Two triangles over the whole window, corner to corner. Drawn as a rectangle rather
// than one oversized triangle, a picture copied onto it takes the software
// rasteriser's (llvmpipe's) 8-bit path, several times faster than its general one.
const std::string kWindowQuadVertex = R"(
out vec2 vUv;
const vec2 kCorners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0),
                                 vec2(0.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 1.0));
void main() {
    vUv = kCorners[gl_VertexID];
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The 3D view as it is, scaled to the window (bilinear). The texel goes on unchanged,
// alpha too (the window keeps none): written as vec4(rgb, 1.0), it makes Mesa's software
// rasteriser's 8-bit path swap red and blue.
const std::string kCopyFragment = R"(
uniform sampler2D uScene;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

// Particles and skid marks: one quad per instance, its two half-axes worked out on
// the CPU (facing the camera for smoke and sparks, flat on the road for marks).
const std::string kParticleVertex = kColourSpace + R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec3 iCentre;
layout(location = 2) in vec3 iAxisA;
layout(location = 3) in vec3 iAxisB;
layout(location = 4) in vec4 iColor;  // sRGB, a opacity
layout(location = 5) in float iLook;  // 0 smoke, 1 glow, 2 skid mark
uniform mat4 uViewProj;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
out vec2 vCorner;
out vec4 vColor;  // on the display, a opacity
out float vLook;
out float vHeight;  // above the road
void main() {
    vCorner = aCorner;
    vLook = iLook;
    vec3 world = iCentre + iAxisA * aCorner.x + iAxisB * aCorner.y;
    vHeight = world.y;
    // One colour for the whole particle, so it is lit here, once per corner, rather than
    // at each of the many pixels a puff near the camera covers.
    vec3 c = ToLinear(iColor.rgb);
    // Rubber takes the light on the road; smoke the sun and the sky; flames and sparks
    // are their own light.
    vec3 lit = iLook > 1.5 ? c * (uSunColor * 0.4 + uSkyAmbient)
             : iLook > 0.5 ? c * 2.5 : c * (uSunColor * 0.5 + uSkyAmbient);
    vColor = vec4(ToDisplay(lit), iColor.a);
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const std::string kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in float vLook;
in float vHeight;
out vec4 fragColor;
void main() {
    if (vLook > 1.5) {
        // A skid mark: soft along its edges.
        fragColor = vec4(vColor.rgb, vColor.a * (1.0 - vCorner.x * vCorner.x));
        return;
    }
    float r2 = dot(vCorner, vCorner);
    if (r2 > 1.0) discard;
    // Smoke thins out towards the road, so a puff that reaches into it shows no hard line
    // where it is cut off.
    float ground = vLook > 0.5 ? 1.0 : clamp(vHeight * 2.5, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - r2) * ground);
}
)";

}  // namespace backends::shaders
