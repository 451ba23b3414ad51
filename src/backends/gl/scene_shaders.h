#pragma once
// Shader bodies of the 3D view (the #version line comes from ShaderHeader()).
#include <string>

namespace backends::shaders {

// Lit surfaces: sun with shadows, sky/ground ambient, highlights, a chrome reflection
// of the sky, emission, distance fog.
extern const std::string kLitVertex;
extern const std::string kLitFragment;
// The same light worked out at the corners of each face, the shadow per pixel: the
// cheap variant for the lower quality levels.
extern const std::string kVertexLitVertex;
extern const std::string kVertexLitFragment;
// Depth only, for the shadow map.
extern const std::string kDepthVertex;
extern const std::string kDepthFragment;

}  // namespace backends::shaders
