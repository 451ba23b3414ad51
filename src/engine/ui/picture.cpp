/*
 * Stores colours as four bytes a pixel, row by row; writes outside the picture are ignored and
 * reads there give transparent black.
 */
#include "engine/ui/picture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Clamps before scaling, so out-of-range channels cannot wrap: 0.5 becomes 128, which At() returns
// as about 0.502.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

// Negative sides become 0. The factors are widened before multiplying to avoid int overflow.
Picture::Picture(int w, int h, Color fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, fill);
}

void Picture::Set(int x, int y, Color c) {
    if (!Contains(x, y)) return;
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    rgba[i] = Byte(c.r);
    rgba[i + 1] = Byte(c.g);
    rgba[i + 2] = Byte(c.b);
    rgba[i + 3] = Byte(c.a);
}

Color Picture::At(int x, int y) const {
    if (!Contains(x, y)) return {0, 0, 0, 0};
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

}  // namespace engine
