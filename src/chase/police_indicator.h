#pragma once
// Where the police are when the player cannot see them: a badge with an arrow along
// the screen's edge on the side the police are, round whatever control stands there
// (police_marker_path.h), with how far they are. Hidden while the police car is in
// the main camera's view or not in the scene.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace fuelrun {

// How a point lies from a camera: in its view or not, its bearing seen from above
// (degrees clockwise from the camera's forward, 180 straight behind) and its distance.
struct ViewBearing {
    bool inView = false;
    float bearingDegrees = 0;
    float distance = 0;
};
ViewBearing BearingFromCamera(engine::Vec3 cameraAt, const engine::Quat& cameraRotation, float verticalFovDegrees,
                              float aspect, engine::Vec3 point);

class PoliceIndicator : public engine::Component {
public:
    engine::GameObject* police = nullptr;     // the car it points to
    engine::GameObject* indicator = nullptr;  // shown and moved as a whole
    engine::Image* badge = nullptr;
    engine::Image* arrow = nullptr;
    engine::Text* distanceText = nullptr;     // "85 m"

    void Start() override;
    void LateUpdate() override;

private:
    engine::Camera* MainCamera() const;
    std::vector<engine::Camera*> cameras_;
};

}  // namespace fuelrun
