#include "backends/imgui/draw_data_rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace backends {
namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba FromImColor(ImU32 c) {
    auto ch = [c](int shift) { return static_cast<float>((c >> shift) & 0xFF) / 255.0f; };
    return {ch(IM_COL32_R_SHIFT), ch(IM_COL32_G_SHIFT), ch(IM_COL32_B_SHIFT), ch(IM_COL32_A_SHIFT)};
}

// Bilinear, clamped to the edge, as the glue's GL_LINEAR atlas.
Rgba Sample(const AtlasPixels& atlas, float u, float v) {
    if (!atlas.rgba || atlas.width <= 0 || atlas.height <= 0) return {1, 1, 1, 1};
    float x = u * static_cast<float>(atlas.width) - 0.5f, y = v * static_cast<float>(atlas.height) - 0.5f;
    float fx = std::floor(x), fy = std::floor(y);
    float tx = x - fx, ty = y - fy;
    auto texel = [&](int px, int py) {
        px = std::clamp(px, 0, atlas.width - 1);
        py = std::clamp(py, 0, atlas.height - 1);
        const unsigned char* p = atlas.rgba + (static_cast<size_t>(py) * static_cast<size_t>(atlas.width) +
                                               static_cast<size_t>(px)) * 4;
        return Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    };
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    Rgba a = texel(ix, iy), b = texel(ix + 1, iy), c = texel(ix, iy + 1), d = texel(ix + 1, iy + 1);
    auto mix = [&](float ta, float tb, float tc, float td) {
        return (ta * (1 - tx) + tb * tx) * (1 - ty) + (tc * (1 - tx) + td * tx) * ty;
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

// Twice the signed area of (a, b, p): which side of the edge a->b the point lies on.
float Edge(const ImVec2& a, const ImVec2& b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// A pixel centre exactly on an edge shared by two triangles belongs to one of them
// only (the top-left rule), so a translucent shape's seams are not blended twice.
bool OwnsEdge(const ImVec2& a, const ImVec2& b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    return dy < 0 || (dy == 0 && dx > 0);
}

class Canvas {
public:
    Canvas(PixelImage& image) : image_(image), pixels_(static_cast<size_t>(image.width) * image.height) {
        for (size_t i = 0; i < pixels_.size(); ++i) {
            const std::uint8_t* p = &image.rgba[i * 4];
            float a = p[3] / 255.0f;
            pixels_[i] = {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};  // kept premultiplied
        }
    }

    void Triangle(const ImDrawVert& v0, const ImDrawVert& v1, const ImDrawVert& v2, const ImVec4& clip,
                  const AtlasPixels& atlas) {
        ImVec2 a = v0.pos, b = v1.pos, c = v2.pos;
        float area = Edge(a, b, c.x, c.y);
        if (area == 0) return;
        const ImDrawVert* vs[3] = {&v0, &v1, &v2};
        if (area < 0) {  // either winding; the edges are walked as if counter-clockwise on screen
            std::swap(a, b);
            std::swap(vs[0], vs[1]);
            area = -area;
        }
        int x0 = std::max(0, static_cast<int>(std::floor(std::max(clip.x, std::min({a.x, b.x, c.x})))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::max(clip.y, std::min({a.y, b.y, c.y})))));
        int x1 = std::min(image_.width, static_cast<int>(std::ceil(std::min(clip.z, std::max({a.x, b.x, c.x})))));
        int y1 = std::min(image_.height, static_cast<int>(std::ceil(std::min(clip.w, std::max({a.y, b.y, c.y})))));
        const Rgba col[3] = {FromImColor(vs[0]->col), FromImColor(vs[1]->col), FromImColor(vs[2]->col)};
        const bool own[3] = {OwnsEdge(b, c), OwnsEdge(c, a), OwnsEdge(a, b)};
        for (int y = y0; y < y1; ++y) {
            float py = static_cast<float>(y) + 0.5f;
            if (py < clip.y || py >= clip.w) continue;
            for (int x = x0; x < x1; ++x) {
                float px = static_cast<float>(x) + 0.5f;
                if (px < clip.x || px >= clip.z) continue;
                const float w[3] = {Edge(b, c, px, py), Edge(c, a, px, py), Edge(a, b, px, py)};
                bool inside = true;
                for (int k = 0; k < 3; ++k) inside = inside && (w[k] > 0 || (w[k] == 0 && own[k]));
                if (!inside) continue;
                float l0 = w[0] / area, l1 = w[1] / area, l2 = w[2] / area;
                float u = l0 * vs[0]->uv.x + l1 * vs[1]->uv.x + l2 * vs[2]->uv.x;
                float v = l0 * vs[0]->uv.y + l1 * vs[1]->uv.y + l2 * vs[2]->uv.y;
                Rgba t = Sample(atlas, u, v);
                Rgba s{(l0 * col[0].r + l1 * col[1].r + l2 * col[2].r) * t.r,
                       (l0 * col[0].g + l1 * col[1].g + l2 * col[2].g) * t.g,
                       (l0 * col[0].b + l1 * col[1].b + l2 * col[2].b) * t.b,
                       (l0 * col[0].a + l1 * col[1].a + l2 * col[2].a) * t.a};
                Rgba& d = pixels_[static_cast<size_t>(y) * static_cast<size_t>(image_.width) + static_cast<size_t>(x)];
                d = {s.r * s.a + d.r * (1 - s.a), s.g * s.a + d.g * (1 - s.a), s.b * s.a + d.b * (1 - s.a),
                     s.a + d.a * (1 - s.a)};
            }
        }
    }

    void Finish() {
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        for (size_t i = 0; i < pixels_.size(); ++i) {
            const Rgba& p = pixels_[i];
            float a = p.a > 0 ? p.a : 1;
            image_.rgba[i * 4 + 0] = byte(p.r / a);
            image_.rgba[i * 4 + 1] = byte(p.g / a);
            image_.rgba[i * 4 + 2] = byte(p.b / a);
            image_.rgba[i * 4 + 3] = byte(p.a);
        }
    }

private:
    PixelImage& image_;
    std::vector<Rgba> pixels_;
};

}  // namespace

void RasteriseDrawData(const ImDrawData& data, const AtlasPixels& atlas, PixelImage& into) {
    if (!into.valid()) return;
    Canvas canvas(into);
    const ImVec2 origin = data.DisplayPos;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback) continue;  // none in a picture drawn from shapes
            ImVec4 clip(cmd.ClipRect.x - origin.x, cmd.ClipRect.y - origin.y, cmd.ClipRect.z - origin.x,
                        cmd.ClipRect.w - origin.y);
            for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
                auto vertex = [&](unsigned k) {
                    ImDrawVert v = list.VtxBuffer[static_cast<int>(cmd.VtxOffset + list.IdxBuffer[static_cast<int>(
                                                                                     cmd.IdxOffset + i + k)])];
                    v.pos.x -= origin.x;
                    v.pos.y -= origin.y;
                    return v;
                };
                canvas.Triangle(vertex(0), vertex(1), vertex(2), clip, atlas);
            }
        }
    }
    canvas.Finish();
}

}  // namespace backends
