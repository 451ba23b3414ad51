/*
 * Copies the window's pixels out of OpenGL, turns them upright and opaque, and can write them to a
 * PNG with the outcome logged; the calling thread needs a current context.
 */
#include "backends/gl/screenshot.h"

#include <algorithm>

#include "backends/gl/gl_api.h"
#include "engine/log.h"

namespace backends {

PixelImage ReadFramebuffer() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    PixelImage img;
    img.width = viewport[2];
    img.height = viewport[3];
    if (img.width <= 0 || img.height <= 0) return {};
    img.rgba.resize(size_t(img.width) * img.height * 4);
    // Framebuffer 0 is the window's own; this read binding and the pack alignment below stay set
    // after the call.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Rows must land without padding: at alignment 8, a 3-pixel row of 12 bytes would take 16 and
    // overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // OpenGL's rows start at the bottom; pictures start at the top. The window has no
    // alpha worth keeping, so the copy is made opaque.
    size_t row = size_t(img.width) * 4;
    // Stops at the middle: with 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < img.height / 2; ++y)
        std::swap_ranges(img.rgba.begin() + static_cast<std::ptrdiff_t>(row * y),
                         img.rgba.begin() + static_cast<std::ptrdiff_t>(row * (y + 1)),
                         img.rgba.begin() + static_cast<std::ptrdiff_t>(row * (img.height - 1 - y)));
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

bool SaveScreenshot(const std::string& path) {
    PixelImage img = ReadFramebuffer();
    std::string why;
    if (!WritePngFile(path, img, &why)) {
        engine::Log::Warning("screenshot " + path + " not saved: " + why);
        return false;
    }
    engine::Log::Info("screenshot saved to " + path);
    return true;
}

}  // namespace backends
