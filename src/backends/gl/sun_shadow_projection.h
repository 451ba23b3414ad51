#pragma once
// How the sun's shadow map lies over the ground: a square of the ground round a centre,
// each point of the scene put where its shadow falls on the ground, its height as the
// depth. The map's texel rows and columns then run along the city's streets, and the
// shadow of a roof edge along a street runs along a row: a straight shadow edge rather
// than a staircase across the map's grid. A ground texel is the same size both ways,
// whatever the sun's bearing.
#include <glm/glm.hpp>

namespace backends {

// Heights a shadow is cast from, within the map's depth: the city's tallest roofs are
// well below the top.
constexpr float kShadowTop = 250.0f, kShadowBottom = -20.0f;
// Below this height of the sun (the y of the direction to it) shadows would stretch too
// far across the ground to map this way; the map then looks down from the sun instead.
constexpr float kLowSun = 0.25f;

// From world space to the map's clip space: x and y across the square (-1..1), z the
// depth (nearer the sun is smaller); w stays 1. toSun is a unit direction.
glm::mat4 SunShadowProjection(glm::vec3 toSun, glm::vec3 centre, float half);

// How much longer than wide the shadow of a ball is on the map, at most.
float ShadowStretch(glm::vec3 toSun);

}  // namespace backends
