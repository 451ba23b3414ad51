// The 3D view's shaders must compile as desktop GLSL 3.30 core and as GLSL ES 3.00
// (phones) alike. Checked with the reference compiler when it is installed
// (glslang-tools); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "backends/gl/scene_shaders.h"
#include "backends/gl/shader_program.h"

namespace {
namespace fs = std::filesystem;

bool HaveValidator() { return std::system("command -v glslangValidator >/dev/null 2>&1") == 0; }

TEST(ShaderDialects, EveryShaderCompilesForDesktopAndPhones) {
    if (!HaveValidator()) GTEST_SKIP() << "glslangValidator not installed";
    struct Shader {
        const char* name;
        const std::string& body;
        const char* stage;
    };
    const Shader shaders[] = {
        {"lit", backends::shaders::kLitVertex, "vert"},
        {"lit", backends::shaders::kLitFragment, "frag"},
        {"vertex_lit", backends::shaders::kVertexLitVertex, "vert"},
        {"vertex_lit", backends::shaders::kVertexLitFragment, "frag"},
        {"depth", backends::shaders::kDepthVertex, "vert"},
        {"depth", backends::shaders::kDepthFragment, "frag"},
        {"sky", backends::shaders::kFullScreenVertex, "vert"},
        {"sky", backends::shaders::kSkyFragment, "frag"},
        {"fxaa", backends::shaders::kFxaaFragment, "frag"},
        {"particle", backends::shaders::kParticleVertex, "vert"},
        {"particle", backends::shaders::kParticleFragment, "frag"},
    };
    fs::path dir = fs::temp_directory_path() / ("fuelrun_shaders_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (auto dialect : {backends::ShaderDialect::DesktopCore330, backends::ShaderDialect::Es300}) {
        const char* tag = dialect == backends::ShaderDialect::Es300 ? "es" : "core";
        for (const Shader& s : shaders) {
            fs::path file = dir / (std::string(s.name) + "_" + tag + "." + s.stage);
            std::ofstream(file) << backends::ShaderHeaderFor(dialect) << s.body;
            std::string command = "glslangValidator '" + file.string() + "' >/dev/null 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << file << " does not compile";
        }
    }
    fs::remove_all(dir);
}

}  // namespace
