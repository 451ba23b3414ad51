/*
 * Tells whether every pixel stays within a tolerance of the first one, channel by channel, alpha
 * included; an invalid image counts as blank.
 */
#include <cstdlib>

#include "backends/gl/pixel_image.h"

namespace backends {

bool IsBlankImage(const PixelImage& image, int tolerance) {
    if (!image.valid()) return true;
    const std::uint8_t* first = image.rgba.data();
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        for (int c = 0; c < 4; ++c)
            if (std::abs(int(image.rgba[i + c]) - int(first[c])) > tolerance) return false;
    return true;
}

}  // namespace backends
