#pragma once
// The game's left-handed, y-up world (z forward) as OpenGL matrices. The view matrix
// mirrors z, so a camera looks down OpenGL's -z and the scene keeps its handedness.
#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/render/camera.h"

namespace backends {

glm::mat4 ModelMatrix(const engine::Transform& t);
glm::mat4 ViewMatrix(const engine::Transform& camera);
glm::mat4 ProjectionMatrix(const engine::Camera& camera, float aspect, float farClip);
inline glm::vec3 ToGlm(engine::Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace backends
