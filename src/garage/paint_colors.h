#pragma once
// The eight paint colours, by the lower-case names the profile stores. Names are
// compared as exact text: "Red" or "" is no colour and paints nothing.
#include <array>
#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/render/material.h"

namespace fuelrun {

struct CarRecord;

struct PaintColor {
    const char* name;    // as stored in car_N_CurrentColor
    const char* suffix;  // the material field's suffix: car23_RedMat
    engine::Color color;
    float metallic;
    float smoothness;
    float clearCoat;
};

constexpr int kPaintColorCount = 8;

// In the order black, white, blue, green, red, yellow, purple, chrome.
const std::array<PaintColor, kPaintColorCount>& PaintColors();

// The colour's position in PaintColors(), or -1 when the text is no colour.
int PaintColorIndex(const std::optional<std::string>& name);

// A new material for that car in that colour, named like its field ("car23_RedMat").
// The garage and the play scene both paint bodies with these.
engine::MaterialRef MakePaintMaterial(const CarRecord& car, int colorIndex);

}  // namespace fuelrun
