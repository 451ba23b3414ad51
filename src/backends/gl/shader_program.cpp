#include "backends/gl/shader_program.h"

#include <vector>

#include "backends/gl/gl_api.h"
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace backends {
namespace {
#ifdef FUELRUN_GLES
constexpr ShaderDialect kDialect = ShaderDialect::Es300;
#else
constexpr ShaderDialect kDialect = ShaderDialect::DesktopCore330;
#endif

GLuint CompileStage(GLenum stage, const std::string& body) {
    std::string source = std::string(ShaderHeader()) + body;
    const char* text = source.c_str();
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    return s;
}

// Why a stage did not compile, or nothing when it did.
std::string CompileError(GLuint s, GLenum stage) {
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return {};
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1));
    glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
}
}  // namespace

const char* ShaderHeaderFor(ShaderDialect dialect) {
    return dialect == ShaderDialect::Es300 ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
                                           : "#version 330 core\n";
}

const char* ShaderHeader() { return ShaderHeaderFor(kDialect); }

namespace {
bool g_completionStatus = false;
constexpr GLenum kCompletionStatus = 0x91B1;  // COMPLETION_STATUS_KHR
}  // namespace

bool EnableBackgroundCompiles() {
#ifdef __EMSCRIPTEN__
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
    g_completionStatus = context && emscripten_webgl_enable_extension(context, "KHR_parallel_shader_compile");
#endif
    return g_completionStatus;
}

bool BackgroundCompiles() { return g_completionStatus; }

unsigned StartProgram(const std::string& vertexBody, const std::string& fragmentBody) {
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexBody);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentBody);
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // The stages go with the program; attached, they stay to be asked why it failed.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return p;
}

bool ProgramFinished(unsigned program) {
    if (!g_completionStatus) return true;
    GLint done = 0;
    glGetProgramiv(program, kCompletionStatus, &done);
    return done != 0;
}

unsigned FinishProgram(unsigned program, std::string* why) {
    // Only the link is asked about: every question waits for the driver (in a browser,
    // for its graphics process) to finish the work sent before it, and a stage that
    // did not compile fails the link too. The stages are asked why only then.
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    std::string error;
    GLuint stages[2] = {0, 0};
    GLsizei count = 0;
    glGetAttachedShaders(program, 2, &count, stages);
    for (GLsizei i = 0; i < count && error.empty(); ++i) {
        GLint type = 0;
        glGetShaderiv(stages[i], GL_SHADER_TYPE, &type);
        error = CompileError(stages[i], static_cast<GLenum>(type));
    }
    if (error.empty()) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shader link: ") + log;
    }
    if (why) *why = error;
    glDeleteProgram(program);
    return 0;
}

unsigned CompileProgram(const std::string& vertexBody, const std::string& fragmentBody, std::string* why) {
    return FinishProgram(StartProgram(vertexBody, fragmentBody), why);
}

}  // namespace backends
