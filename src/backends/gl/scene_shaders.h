#pragma once
// Shader bodies of the 3D view (the #version line comes from ShaderHeader()).
#include <string>

namespace backends::shaders {

// Lit surfaces: sun with shadows, hemisphere ambient, highlights, a reflection of the
// sky, glow, surface patterns, fog; linear light, tone-mapped sRGB out.
extern const std::string kLitVertex;
extern const std::string kLitFragment;
// The same light worked out at the corners of each face, the patterns and the shadow
// per pixel: the cheap variant for the lower quality levels.
extern const std::string kVertexLitVertex;
extern const std::string kVertexLitFragment;
// Depth only, for the shadow map.
extern const std::string kDepthVertex;
extern const std::string kDepthFragment;
// A triangle over the whole view, for the sky and the anti-aliasing pass.
extern const std::string kFullScreenVertex;
extern const std::string kSkyFragment;
extern const std::string kFxaaFragment;
extern const std::string kWindowQuadVertex;
extern const std::string kCopyFragment;
// Smoke, flames and sparks.
extern const std::string kParticleVertex;
extern const std::string kParticleFragment;

}  // namespace backends::shaders
