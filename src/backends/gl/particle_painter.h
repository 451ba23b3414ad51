#pragma once
// Draws the scene's ParticleField: skid marks flat on the road and smoke blended over
// the view in one instanced call, flames and sparks added as light in another.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Camera;
}  // namespace engine

namespace backends {

class ParticlePainter {
public:
    struct View {
        glm::mat4 viewProj;
        glm::vec3 eye;
        glm::vec3 sunColour;
        glm::vec3 skyLight;
    };
    ParticlePainter() = default;
    ~ParticlePainter();
    ParticlePainter(const ParticlePainter&) = delete;
    ParticlePainter& operator=(const ParticlePainter&) = delete;

    bool Init(std::string* why);
    // Draws into the bound view with blending on and depth writes off; returns the
    // number of draw calls made.
    int Draw(engine::Engine& engine, const engine::Camera& camera, const View& view, bool skidMarks);

private:
    unsigned program_ = 0, vao_ = 0, quad_ = 0, instances_ = 0;
    int viewProj_ = -1, sunColour_ = -1, skyLight_ = -1;
    std::vector<float> data_;
};

}  // namespace backends
