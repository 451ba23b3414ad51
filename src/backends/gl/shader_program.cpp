#include "backends/gl/shader_program.h"

#include <vector>

#include "backends/gl/gl_api.h"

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

unsigned CompileProgram(const std::string& vertexBody, const std::string& fragmentBody, std::string* why) {
    // Only the link is asked about: every question waits for the driver (in a browser,
    // for its graphics process) to finish the work sent before it, and a stage that
    // did not compile fails the link too. The stages are asked why only then.
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexBody);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentBody);
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    std::string error;
    if (!ok) {
        error = CompileError(vs, GL_VERTEX_SHADER);
        if (error.empty()) error = CompileError(fs, GL_FRAGMENT_SHADER);
        if (error.empty()) {
            char log[1024] = {};
            glGetProgramInfoLog(p, sizeof log, nullptr, log);
            error = std::string("shader link: ") + log;
        }
    }
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!ok) {
        if (why) *why = error;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace backends
