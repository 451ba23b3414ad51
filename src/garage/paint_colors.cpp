#include "garage/paint_colors.h"

#include <string>

#include "garage/car_table.h"

namespace fuelrun {
namespace {
using engine::Color;
// Lacquered paints, all under a clear coat that mirrors the sky; blue, green, purple
// and black are metallics with a broad coloured highlight; chrome is a mirror.
const std::array<PaintColor, kPaintColorCount> kPaints = {{
    {"black", "BlackMat", Color::Rgb(16, 16, 20), 0.3f, 0.8f, 1},
    {"white", "WhiteMat", Color::Rgb(236, 236, 232), 0.0f, 0.7f, 1},
    {"blue", "BlueMat", Color::Rgb(28, 78, 200), 0.3f, 0.75f, 1},
    {"green", "GreenMat", Color::Rgb(36, 168, 68), 0.3f, 0.75f, 1},
    {"red", "RedMat", Color::Rgb(205, 28, 34), 0.0f, 0.7f, 1},
    {"yellow", "YellowMat", Color::Rgb(250, 198, 20), 0.0f, 0.7f, 1},
    {"purple", "PurpleMat", Color::Rgb(118, 44, 170), 0.3f, 0.75f, 1},
    {"chrome", "ChromeMat", Color::Rgb(222, 226, 232), 1.0f, 0.97f, 0},
}};
}  // namespace

const std::array<PaintColor, kPaintColorCount>& PaintColors() { return kPaints; }

int PaintColorIndex(const std::optional<std::string>& name) {
    if (!name) return -1;
    for (int i = 0; i < kPaintColorCount; ++i)
        if (*name == kPaints[i].name) return i;
    return -1;
}

engine::MaterialRef MakePaintMaterial(const CarRecord& car, int colorIndex) {
    if (colorIndex < 0 || colorIndex >= kPaintColorCount) return nullptr;
    const PaintColor& paint = kPaints[colorIndex];
    engine::Material m{"car" + std::to_string(car.number) + "_" + paint.suffix, paint.color, paint.metallic,
                       paint.smoothness};
    m.clearCoat = paint.clearCoat;
    return std::make_shared<const engine::Material>(std::move(m));
}

}  // namespace fuelrun
