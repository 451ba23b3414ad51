#pragma once
// The lit surface programs, one per combination of what a view needs, compiled the
// first time a view asks for it. A software rasteriser works through both sides of
// every branch for every pixel, so what a view does not need is left out of the
// program at compile time rather than switched off by a uniform.
#include <map>
#include <string>

#include "backends/gl/gl_api.h"

namespace backends {

struct LitUniforms {
    GLint envMap, pointCount, pointPos, pointColour, pointRange;
    GLint viewProj, lightViewProj, shadowOffset, toSun, sunColour, skyAmbient, groundAmbient, cameraPos, fogColour,
        fogStart, fogEnd, shadowTexel, shadowMap;
};

struct LitProgram {
    GLuint id = 0;
    LitUniforms u{};
};

struct LitVariant {
    bool perPixel = false;  // light each pixel rather than each face's corners
    int patterns = 0;       // the pattern family of the meshes drawn (GpuMesh::patterns)
    int shadowTaps = 0;     // 0 no shadow map, 1 one filtered lookup, 4 four for soft edges
    bool envMap = false;    // shiny surfaces mirror the scene's picture, else a painted sky
    int pointLights = 0;    // how many point lights a surface adds up (at most 4)
    bool shiny = false;     // the cars: paint that mirrors the scene, lacquer, chrome
    bool operator<(const LitVariant& o) const;
};

// The #define lines that make a lit shader body into the variant.
std::string LitDefines(const LitVariant& v);

class LitPrograms {
public:
    LitPrograms() = default;
    ~LitPrograms();
    LitPrograms(const LitPrograms&) = delete;
    LitPrograms& operator=(const LitPrograms&) = delete;

    // Compiles the plainest variant, so that a driver that cannot take the shaders
    // says so at start-up.
    bool Init(std::string* why);
    // The variant's program; one that fails to compile logs once and gives the plainest.
    // Where the driver compiles in the background (a browser that offers it), a new
    // variant is drawn with the plainest until it is done: no frame of the start waits
    // for the compiles of all the variants the first views need.
    const LitProgram& Get(const LitVariant& v);
    // Without background compiles, at most that many new variants are compiled per
    // frame (the rest drawn with the plainest until a later frame), so the start's
    // compiles are spread over several short tasks; below 0, no limit (the default).
    void SpreadCompiles(int perFrame) { perFrame_ = perFrame; }
    void NewFrame() { compilesLeft_ = perFrame_; }

private:
    bool Compile(const LitVariant& v, LitProgram& out, std::string* why);
    unsigned Start(const LitVariant& v) const;
    bool Finish(unsigned started, LitProgram& out, std::string* why) const;
    const LitProgram& Keep(const LitVariant& v, unsigned started);
    std::map<LitVariant, LitProgram> programs_;
    std::map<LitVariant, unsigned> compiling_;
    LitProgram plainest_;
    int perFrame_ = -1;
    int compilesLeft_ = -1;
};

}  // namespace backends
