// The 3D view's shaders must compile as desktop GLSL 3.30 core and as GLSL ES 3.00
// (phones) alike. Checked with the reference compiler when it is installed
// (glslang-tools); skipped otherwise.
#include "process_id.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <utility>
#include <vector>

#include "backends/gl/gpu_mesh_cache.h"
#include "backends/gl/lit_programs.h"
#include "backends/gl/scene_shaders.h"
#include "backends/gl/shader_program.h"

namespace {
namespace fs = std::filesystem;

// Writes shader sources to a scratch directory, once per dialect with that dialect's header in
// front, and runs glslangValidator on each file through the shell. The lit shaders are first
// expanded into a list of variants, each a set of defines put before a shared body; the others
// come from a fixed table. Both lists go through one lambda, which turns a non-zero exit status
// into a failure naming the file. The probe for the tool has to come first: a missing command also
// exits non-zero, so every shader would seem broken.
bool HaveValidator() { return std::system("command -v glslangValidator >/dev/null 2>&1") == 0; }

TEST(ShaderDialects, EveryShaderCompilesForDesktopAndPhones) {
    if (!HaveValidator()) GTEST_SKIP() << "glslangValidator not installed";
    struct Shader {
        const char* name;
        const std::string& body;
        const char* stage;
    };
    // The lit bodies in each of their variants: every setting varied on its own from
    // the plainest, and the fullest.
    std::vector<backends::LitVariant> variants(1);
    // The list already holds one default variant, so this starts at 1; the bound is inclusive.
    for (int patterns = 1; patterns <= backends::kAllPatterns; ++patterns) variants.push_back({false, patterns});
    // The values are positional here and below, so they depend on the order of LitVariant's
    // fields.
    for (int taps : {1, 4}) variants.push_back({false, 0, taps});
    variants.push_back({false, 0, 0, true});
    for (int lights : {1, 2, 4}) variants.push_back({false, 0, 0, false, lights});
    variants.push_back({false, 0, 0, false, 0, true});
    variants.push_back({false, backends::kAllPatterns, 4, true, 4, true});
    std::vector<std::pair<std::string, std::string>> lit;  // name, body
    for (size_t i = 0; i < variants.size(); ++i) {
        for (bool perPixel : {false, true}) {
            backends::LitVariant v = variants[i];
            v.perPixel = perPixel;
            // The index keeps the files apart: variant 3 gives "lit3" and "vertex_lit3".
            std::string name = (perPixel ? "lit" : "vertex_lit") + std::to_string(i), defines = backends::LitDefines(v);
            lit.push_back({name + ".vert", defines + (perPixel ? backends::shaders::kLitVertex
                                                                : backends::shaders::kVertexLitVertex)});
            lit.push_back({name + ".frag", defines + (perPixel ? backends::shaders::kLitFragment
                                                                : backends::shaders::kVertexLitFragment)});
        }
    }
    const Shader shaders[] = {
        {"depth", backends::shaders::kDepthVertex, "vert"},
        {"depth", backends::shaders::kDepthFragment, "frag"},
        {"sky", backends::shaders::kFullScreenVertex, "vert"},
        {"sky", backends::shaders::kSkyFragment, "frag"},
        {"fxaa", backends::shaders::kFxaaFragment, "frag"},
        {"particle", backends::shaders::kParticleVertex, "vert"},
        {"particle", backends::shaders::kParticleFragment, "frag"},
    };
    fs::path dir = fs::temp_directory_path() / ("fuelrun_shaders_" + std::to_string(testing_support::ProcessId()));
    fs::create_directories(dir);
    for (auto dialect : {backends::ShaderDialect::DesktopCore330, backends::ShaderDialect::Es300}) {
        const char* tag = dialect == backends::ShaderDialect::Es300 ? "es" : "core";
        auto check = [&](const std::string& name, const std::string& stage, const std::string& body) {
            fs::path file = dir / (name + "_" + tag + "." + stage);
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete before the validator opens it. The validator takes the stage from the
            // extension, as in "lit3_es.vert".
            std::ofstream(file) << backends::ShaderHeaderFor(dialect) << body;
            std::string command = "glslangValidator '" + file.string() + "' >/dev/null 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << file << " does not compile";
        };
        for (const Shader& s : shaders) check(s.name, s.stage, s.body);
        // Splits the stored name at its dot: "lit3.vert" becomes name "lit3" and stage "vert".
        for (const auto& [name, body] : lit) check(name.substr(0, name.find('.')), name.substr(name.find('.') + 1), body);
    }
    fs::remove_all(dir);
}

}  // namespace
