#pragma once
// Compiling the renderer's shaders. Sources are written without a #version line;
// ShaderHeader() supplies it, the one place that picks desktop GLSL 3.30 core or
// GLSL ES 3.00 (with its precision lines), so the same sources serve both.
#include <string>

namespace backends {

enum class ShaderDialect { DesktopCore330, Es300 };

// The #version line (and for ES its precision lines) of a dialect.
const char* ShaderHeaderFor(ShaderDialect dialect);
// The header of the dialect this build runs on.
const char* ShaderHeader();
// The linked program, or 0 with the compiler's message in *why.
unsigned CompileProgram(const std::string& vertexBody, const std::string& fragmentBody, std::string* why);

}  // namespace backends
