#pragma once
// What a surface looks like. Materials are shared: recolouring a body means giving
// its renderer another material, never editing one that other bodies use.
#include <memory>
#include <string>

#include "engine/color.h"

namespace engine {

struct Material {
    std::string name;
    Color color = Color::White();
    float metallic = 0;      // 1 for chrome
    float smoothness = 0.4f;
    Color emission = Color::Black();  // glowing pickups, police lights
    float clearCoat = 0;     // 1: lacquered car paint, a sharp gloss and a mirror of the sky over the colour
};

using MaterialRef = std::shared_ptr<const Material>;

inline MaterialRef MakeMaterial(std::string name, Color color, float metallic = 0, float smoothness = 0.4f,
                                Color emission = Color::Black()) {
    return std::make_shared<const Material>(Material{std::move(name), color, metallic, smoothness, emission});
}

}  // namespace engine
