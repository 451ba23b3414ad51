#pragma once
// A picture made by the game's own code (RGBA, 8 bits a channel, first row at the
// top), for widgets that show it; the window turns it into a texture once.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/color.h"

namespace engine {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    Picture(int w, int h, Color fill);
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void Set(int x, int y, Color c);
    Color At(int x, int y) const;
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace engine
