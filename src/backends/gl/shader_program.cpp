/*
 * Turns a vertex and a fragment body into a linked GL program. CompileProgram sends each body
 * through CompileStage, which puts the build's header in front, and then links the two stages. A
 * failure at any step deletes the GL objects made so far, writes the driver's log to why when that
 * is non-null and returns 0, so a caller has one value to test.
 */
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

GLuint CompileStage(GLenum stage, const std::string& body, std::string* why) {
    std::string source = std::string(ShaderHeader()) + body;
    const char* text = source.c_str();
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so log.data() is a terminated string even when the driver
        // reports a log length of 0.
        std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1));
        glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
        if (why) *why = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

const char* ShaderHeaderFor(ShaderDialect dialect) {
    return dialect == ShaderDialect::Es300 ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
                                           : "#version 330 core\n";
}

const char* ShaderHeader() { return ShaderHeaderFor(kDialect); }

unsigned CompileProgram(const std::string& vertexBody, const std::string& fragmentBody, std::string* why) {
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexBody, why);
    if (!vs) return 0;
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentBody, why);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is only flagged here and lives until the program lets go of it, so both
    // are released whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        if (why) *why = std::string("shader link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace backends
