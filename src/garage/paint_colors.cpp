#include "garage/paint_colors.h"

#include <string>

#include "garage/car_table.h"

namespace fuelrun {
namespace {
using engine::Color;
// Chrome is the one metallic paint; the rest are glossy enamels.
const std::array<PaintColor, kPaintColorCount> kPaints = {{
    {"black", "BlackMat", Color::Rgb(18, 18, 22), 0.2f, 0.75f},
    {"white", "WhiteMat", Color::Rgb(236, 236, 232), 0.1f, 0.7f},
    {"blue", "BlueMat", Color::Rgb(28, 82, 200), 0.25f, 0.7f},
    {"green", "GreenMat", Color::Rgb(40, 170, 70), 0.25f, 0.7f},
    {"red", "RedMat", Color::Rgb(205, 30, 36), 0.25f, 0.7f},
    {"yellow", "YellowMat", Color::Rgb(250, 200, 20), 0.2f, 0.7f},
    {"purple", "PurpleMat", Color::Rgb(120, 48, 170), 0.25f, 0.7f},
    {"chrome", "ChromeMat", Color::Rgb(205, 210, 218), 1.0f, 0.95f},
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
    return engine::MakeMaterial("car" + std::to_string(car.number) + "_" + paint.suffix, paint.color,
                                paint.metallic, paint.smoothness);
}

}  // namespace fuelrun
