#pragma once
// The game's icon, from its own pictures: the fuel gauge's jerrycan in an amber ring on
// the page's dark blue, for the home screen, the browser's tab and the installed app.
#include "backends/gl/pixel_image.h"

namespace backends {

enum class IconShape {
    Rounded,   // a rounded square with transparent corners, drawn as it is
    Maskable,  // the whole square filled; the launcher cuts its own shape out of it
};

// The icon at size x size pixels.
PixelImage PaintGameIcon(int size, IconShape shape);

// The colours the page and its manifest share with the icon.
constexpr const char* kIconBackground = "#0d1117";
constexpr const char* kIconAccent = "#f5b800";

}  // namespace backends
