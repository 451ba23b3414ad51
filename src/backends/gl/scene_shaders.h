#pragma once
// Shader bodies of the 3D view (the #version line comes from ShaderHeader()).
namespace backends::shaders {

// Lit surfaces: sun with shadows, sky/ground ambient, highlights, a chrome reflection
// of the sky, emission, distance fog.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, for the shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

}  // namespace backends::shaders
