#include "backends/imgui/game_icon.h"

#include <imgui.h>

#include "backends/imgui/draw_data_rasteriser.h"
#include "backends/imgui/sprite_painter.h"

namespace backends {
namespace {

// Draws in an ImGui context of its own, outside any window, and paints the result.
template <typename DrawFn>
PixelImage PaintShapes(int size, DrawFn draw) {
    PixelImage image;
    if (size <= 0 || size > 4096) return image;
    image.width = image.height = size;
    image.rgba.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(static_cast<float>(size), static_cast<float>(size));
    unsigned char* atlas = nullptr;
    int atlasW = 0, atlasH = 0;
    io.Fonts->GetTexDataAsRGBA32(&atlas, &atlasW, &atlasH);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(1));  // any non-null name: there is only one texture
    ImGui::NewFrame();
    draw(ImGui::GetBackgroundDrawList(), static_cast<float>(size));
    ImGui::Render();
    RasteriseDrawData(*ImGui::GetDrawData(), {atlas, atlasW, atlasH}, image);
    ImGui::DestroyContext(context);
    ImGui::SetCurrentContext(previous);
    return image;
}

ImU32 Hex(const char* text, float alpha = 1) {
    auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    auto channel = [&](int at) { return static_cast<float>(digit(text[at]) * 16 + digit(text[at + 1])) / 255.0f; };
    return ImGui::ColorConvertFloat4ToU32(ImVec4(channel(1), channel(3), channel(5), alpha));
}

}  // namespace

PixelImage PaintGameIcon(int size, IconShape shape) {
    return PaintShapes(size, [shape](ImDrawList* dl, float s) {
        const ImVec2 c(s * 0.5f, s * 0.5f);
        // A launcher's mask keeps at least the circle of 0.4 of the side round the centre.
        const float fit = shape == IconShape::Maskable ? 0.8f : 1.0f;
        if (shape == IconShape::Maskable)
            dl->AddRectFilled(ImVec2(0, 0), ImVec2(s, s), Hex(kIconBackground));
        else
            dl->AddRectFilled(ImVec2(0, 0), ImVec2(s, s), Hex(kIconBackground), s * 0.22f);
        dl->AddCircle(c, s * 0.41f * fit, Hex(kIconAccent), 64, s * 0.055f * fit);
        // Speed streaks behind the can, in the gauge's amber.
        for (int i = 0; i < 3; ++i) {
            float y = c.y + s * fit * (-0.12f + 0.12f * static_cast<float>(i));
            float x1 = c.x - s * fit * (0.2f + 0.02f * static_cast<float>(i % 2));
            dl->AddLine(ImVec2(x1 - s * fit * 0.11f, y), ImVec2(x1, y), Hex(kIconAccent, 0.9f), s * fit * 0.035f);
        }
        const float half = s * 0.26f * fit, right = s * 0.06f * fit;
        DrawSprite(dl, "fuel_can", ImVec2(c.x - half + right, c.y - half), ImVec2(c.x + half + right, c.y + half),
                   engine::Color{1, 1, 1, 1});
    });
}

}  // namespace backends
