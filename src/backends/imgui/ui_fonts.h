#pragma once
// The widget fonts: DejaVu Sans and its bold face, rasterised for the window's scale
// at two sizes so small labels and large titles both stay sharp. Without the font
// files Dear ImGui's built-in font serves, with one log line.
#include <imgui.h>

namespace backends {

class UiFonts {
public:
    // Rebuilds the atlas when the pixels per canvas unit changed noticeably; must run
    // outside an ImGui frame. True when the atlas changed (its texture must be remade).
    bool Rebuild(float pixelsPerCanvasUnit);
    // Adds the faces to an atlas of one's own and builds it: for measuring text
    // without a window.
    void BuildInto(ImFontAtlas& atlas, float pixelsPerCanvasUnit);
    // The face to draw text of that size (in canvas units) with.
    ImFont* Pick(float canvasSize, bool bold) const;

private:
    void AddFaces(ImFontAtlas& atlas, float pixelsPerCanvasUnit);
    static constexpr float kSmall = 24, kLarge = 56;  // canvas units
    float builtFor_ = 0;
    bool fallback_ = false;
    ImFont* regular_[2] = {nullptr, nullptr};
    ImFont* bold_[2] = {nullptr, nullptr};
};

}  // namespace backends
