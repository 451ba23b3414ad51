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

// Programs the driver compiles while the game goes on (a browser's
// KHR_parallel_shader_compile, which tells when one is done without waiting for it):
// true once asked for and offered, for the current context. Without it the three
// below still serve, each program finished when first asked for.
bool EnableBackgroundCompiles();
bool BackgroundCompiles();
// Sends the program to the driver and returns at once.
unsigned StartProgram(const std::string& vertexBody, const std::string& fragmentBody);
// Whether the driver is done with a started program, asked without waiting for it
// (true without background compiles).
bool ProgramFinished(unsigned program);
// A started program's outcome (waiting for it if need be): the program, or 0 with the
// compiler's message in *why and the program deleted.
unsigned FinishProgram(unsigned program, std::string* why);

}  // namespace backends
