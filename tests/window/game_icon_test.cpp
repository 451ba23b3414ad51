// The icons drawn without a window: Dear ImGui's triangles painted on the processor,
// and the shapes a launcher and a browser tab rely on.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>

#include "backends/imgui/draw_data_rasteriser.h"
#include "backends/imgui/game_icon.h"

namespace {
using backends::IconShape;
using backends::PixelImage;

const std::uint8_t* At(const PixelImage& image, int x, int y) {
    return &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
}

// One list of solid triangles (white texel of a one-texel atlas), painted into an
// 8x8 picture that starts transparent.
PixelImage Paint(const std::vector<ImDrawVert>& vertices, const std::vector<ImDrawIdx>& indices,
                 ImVec4 clip = ImVec4(0, 0, 8, 8)) {
    ImGuiContext* context = ImGui::CreateContext();
    ImDrawList list(ImGui::GetDrawListSharedData());
    list.VtxBuffer.resize(static_cast<int>(vertices.size()));
    for (size_t i = 0; i < vertices.size(); ++i) list.VtxBuffer[static_cast<int>(i)] = vertices[i];
    list.IdxBuffer.resize(static_cast<int>(indices.size()));
    for (size_t i = 0; i < indices.size(); ++i) list.IdxBuffer[static_cast<int>(i)] = indices[i];
    ImDrawCmd cmd;
    cmd.ClipRect = clip;
    cmd.ElemCount = static_cast<unsigned>(indices.size());
    list.CmdBuffer.push_back(cmd);
    ImDrawList* lists[] = {&list};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.DisplaySize = ImVec2(8, 8);
    PixelImage image;
    image.width = image.height = 8;
    image.rgba.assign(8 * 8 * 4, 0);
    const unsigned char white[4] = {255, 255, 255, 255};
    backends::RasteriseDrawData(data, {white, 1, 1}, image);
    list.CmdBuffer.clear();
    ImGui::DestroyContext(context);
    return image;
}

ImDrawVert V(float x, float y, ImU32 col) { return ImDrawVert{ImVec2(x, y), ImVec2(0.5f, 0.5f), col}; }

TEST(DrawDataRasteriser, FillsCoversBlendsAndClipsAsTheScreenWould) {
    const ImU32 red = IM_COL32(255, 0, 0, 255), halfBlue = IM_COL32(0, 0, 255, 128);
    // A square of two triangles sharing a diagonal, in either winding: every pixel
    // once, none twice (a translucent square would show its seam darker).
    for (bool clockwise : {false, true}) {
        std::vector<ImDrawIdx> idx = clockwise ? std::vector<ImDrawIdx>{0, 2, 1, 0, 3, 2}
                                               : std::vector<ImDrawIdx>{0, 1, 2, 0, 2, 3};
        PixelImage img = Paint({V(2, 2, halfBlue), V(6, 2, halfBlue), V(6, 6, halfBlue), V(2, 6, halfBlue)}, idx);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
                EXPECT_EQ(At(img, x, y)[3], inside ? 128 : 0) << x << "," << y << " clockwise " << clockwise;
                if (inside) {
                    EXPECT_EQ(At(img, x, y)[2], 255);
                }
            }
    }
    // Blue at half over red: half of each, fully covered.
    PixelImage both = Paint({V(0, 0, red), V(8, 0, red), V(8, 8, red), V(0, 8, red), V(0, 0, halfBlue),
                             V(8, 0, halfBlue), V(8, 8, halfBlue), V(0, 8, halfBlue)},
                            {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    const std::uint8_t* p = At(both, 4, 4);
    EXPECT_NEAR(p[0], 127, 1);
    EXPECT_EQ(p[1], 0);
    EXPECT_NEAR(p[2], 128, 1);
    EXPECT_EQ(p[3], 255);
    // The clip rectangle keeps the left half only.
    PixelImage clipped = Paint({V(0, 0, red), V(8, 0, red), V(8, 8, red), V(0, 8, red)}, {0, 1, 2, 0, 2, 3},
                               ImVec4(0, 0, 4, 8));
    EXPECT_EQ(At(clipped, 3, 5)[3], 255);
    EXPECT_EQ(At(clipped, 4, 5)[3], 0);
}

TEST(GameIcon, RoundedHasClearCornersAndMaskableKeepsItsPictureInTheSafeCircle) {
    for (int size : {16, 192, 512}) {
        PixelImage rounded = backends::PaintGameIcon(size, IconShape::Rounded);
        ASSERT_TRUE(rounded.valid());
        EXPECT_EQ(At(rounded, 0, 0)[3], 0) << size;
        EXPECT_EQ(At(rounded, size / 2, size / 2)[3], 255) << size;
    }
    // The launcher may cut away anything outside the circle of 0.4 of the side: there
    // the maskable icon is only its background, and inside it is more.
    const int size = 512;
    PixelImage m = backends::PaintGameIcon(size, IconShape::Maskable);
    ASSERT_TRUE(m.valid());
    const std::uint8_t background[4] = {0x0d, 0x11, 0x17, 255};
    int differentInside = 0;
    for (int y = 0; y < size; y += 3)
        for (int x = 0; x < size; x += 3) {
            float r = std::hypot(static_cast<float>(x) + 0.5f - size / 2.0f, static_cast<float>(y) + 0.5f - size / 2.0f);
            const std::uint8_t* p = At(m, x, y);
            bool plain = p[0] == background[0] && p[1] == background[1] && p[2] == background[2] && p[3] == 255;
            if (r > 0.4f * size) {
                EXPECT_TRUE(plain) << x << "," << y;
            } else if (!plain) {
                ++differentInside;
            }
        }
    EXPECT_GT(differentInside, 2000);
}

}  // namespace
