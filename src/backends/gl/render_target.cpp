#include "backends/gl/render_target.h"

#include "backends/gl/gl_api.h"

namespace backends {
namespace {
// The texel order of a picture drawn into. On the desktop it is BGRA, the window's own
// order: asked for by the texels' order alone (an unsized format), Mesa's software
// rasteriser keeps it, and copies such a picture onto the window on its 8-bit path.
#ifdef FUELRUN_GLES
constexpr GLint kPictureFormat = GL_RGBA8;
constexpr GLenum kPictureTexels = GL_RGBA;
#else
constexpr GLint kPictureFormat = GL_RGBA;
constexpr GLenum kPictureTexels = GL_BGRA;
#endif

// A texture sampled smoothly and never repeated at its edges.
GLuint MakeTexture(GLint internalFormat, int width, int height, GLenum format, GLenum type) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}

// A framebuffer drawing into `target` (a 2D texture or a cube map's first face) with a
// depth buffer of its own, which comes back in `depth`. Left bound.
GLuint MakeFramebuffer(GLenum target, GLuint colour, int width, int height, GLuint* depth) {
    glGenRenderbuffers(1, depth);
    glBindRenderbuffer(GL_RENDERBUFFER, *depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
    return fbo;
}

// Whether the bound framebuffer can be drawn to; unbinds it either way. OpenGL ES 3.0
// (WebGL 2) requires every format used here to be renderable, so the browser takes
// that as the answer: asking waits for the graphics process to finish all the work
// sent before, which at the start is a third of a second of the page's thread
// blocked, and a refused framebuffer there leaves only its picture black.
bool FramebufferComplete() {
#ifdef FUELRUN_GLES
    bool ok = true;
#else
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
#endif
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}
}  // namespace

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

bool RenderTarget::Ensure(int width, int height) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (fbo_ && width == width_ && height == height_) return true;
    Release();
    colour_ = MakeTexture(kPictureFormat, width, height, kPictureTexels, GL_UNSIGNED_BYTE);
    fbo_ = MakeFramebuffer(GL_TEXTURE_2D, colour_, width, height, &depth_);
    if (!FramebufferComplete()) {
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

ShadowMap::~ShadowMap() { Release(); }

void ShadowMap::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
    fbo_ = depth_ = 0;
    size_ = 0;
}

bool ShadowMap::Ensure(int size, bool filtered) {
    if (fbo_ && size == size_ && filtered == filtered_) return true;
    Release();
    // Linear filtering with comparison gives smoothed edges for free where supported.
    depth_ = MakeTexture(GL_DEPTH_COMPONENT24, size, size, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!filtered) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (!FramebufferComplete()) {
        Release();
        return false;
    }
    size_ = size;
    filtered_ = filtered;
    return true;
}

void ShadowMap::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
}

EnvironmentMap::~EnvironmentMap() { Release(); }

void EnvironmentMap::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (cube_) glDeleteTextures(1, &cube_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = cube_ = depth_ = 0;
    size_ = 0;
}

bool EnvironmentMap::Ensure(int size) {
    if (fbo_ && size == size_) return true;
    Release();
    glGenTextures(1, &cube_);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
    for (int face = 0; face < 6; ++face)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), 0, GL_RGBA8, size, size, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    fbo_ = MakeFramebuffer(GL_TEXTURE_CUBE_MAP_POSITIVE_X, cube_, size, size, &depth_);
    if (!FramebufferComplete()) {
        Release();
        return false;
    }
    size_ = size;
    return true;
}

void EnvironmentMap::BindFace(int face) const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face),
                           cube_, 0);
    glViewport(0, 0, size_, size_);
}

}  // namespace backends
