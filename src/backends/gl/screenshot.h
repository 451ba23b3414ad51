#pragma once
// Reading back what the window shows.
#include <string>

#include "backends/gl/pixel_image.h"

namespace backends {

// The current framebuffer (the size of the last viewport), rows from the top.
PixelImage ReadFramebuffer();
// ReadFramebuffer written as a PNG file; false with one log line when it cannot be.
bool SaveScreenshot(const std::string& path);

}  // namespace backends
