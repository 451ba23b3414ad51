#include "backends/imgui/ui_fonts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/log.h"

namespace backends {
namespace {
constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Latin with the accented letters of the game's languages (Latin-1 and Extended-A).
const ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x20AC, 0x20BA, 0};
constexpr float kOneOffsetFrom = 32;  // pixels
}  // namespace

bool UiFonts::Rebuild(float pixelsPerCanvasUnit) {
    // Built for 2.0, a scale of 2.15 keeps the atlas and 2.25 rebuilds it; 0 means not built yet.
    if (builtFor_ > 0 && std::abs(pixelsPerCanvasUnit - builtFor_) < builtFor_ * 0.1f) return false;
    builtFor_ = pixelsPerCanvasUnit;
    AddFaces(*ImGui::GetIO().Fonts, pixelsPerCanvasUnit);
    return true;
}

void UiFonts::BuildInto(ImFontAtlas& atlas, float pixelsPerCanvasUnit) {
    AddFaces(atlas, pixelsPerCanvasUnit);
    atlas.Build();
}

void UiFonts::AddFaces(ImFontAtlas& atlasRef, float pixelsPerCanvasUnit) {
    ImFontAtlas* atlas = &atlasRef;
    atlas->Clear();
    auto useBuiltIn = [&](const std::string& why) {
        if (!fallback_) engine::Log::Warning(why + "; using the built-in font");
        fallback_ = true;
        atlas->Clear();
        ImFont* f = atlas->AddFontDefault();
        regular_[0] = regular_[1] = bold_[0] = bold_[1] = f;
    };
    std::error_code ec;
    if (!std::filesystem::exists(kRegularPath, ec) || !std::filesystem::exists(kBoldPath, ec))
        return useBuiltIn(std::string("font ") + kRegularPath + " missing");
    const float sizes[2] = {kSmall, kLarge};
    for (int i = 0; i < 2; ++i) {
        float px = std::clamp(std::round(sizes[i] * pixelsPerCanvasUnit), 8.0f, 160.0f);
        // Glyphs this large are rasterised once rather than at three sub-pixel offsets
        // (ImGui's default): the offsets cannot be told apart at that size, and the
        // atlas, made and uploaded at the start (in a browser, on the page's thread),
        // is a third of the size.
        ImFontConfig config;
        if (px >= kOneOffsetFrom) config.OversampleH = 1;
        regular_[i] = atlas->AddFontFromFileTTF(kRegularPath, px, &config, kGlyphs);
        bold_[i] = atlas->AddFontFromFileTTF(kBoldPath, px, &config, kGlyphs);
    }
    if (!regular_[0] || !regular_[1] || !bold_[0] || !bold_[1]) useBuiltIn("font files unreadable");
}

ImFont* UiFonts::Pick(float canvasSize, bool bold) const {
    ImFont* const* set = bold ? bold_ : regular_;
    // The middle is 40: size 40 still takes the small face.
    return canvasSize > (kSmall + kLarge) * 0.5f ? set[1] : set[0];
}

}  // namespace backends
