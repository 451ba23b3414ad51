#pragma once
// Where the police are when the player cannot see them: a badge with an arrow on the
// edge of the open middle of the screen (between the read-outs, the minimap and the
// controls), on the side the police are, with how far they are. Hidden while the
// police car is in the main camera's view or not in the scene.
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

// Where on the screen the indicator stands for a bearing: on the border of the box
// round the screen's middle, in canvas units. A window wider (or taller) than the
// design widens the box by the extra, as the controls move out to its edges.
engine::Vec3 IndicatorPlace(float bearingDegrees, float extraHalfWidth = 0, float extraHalfHeight = 0);

class PoliceIndicator : public engine::Component {
public:
    engine::GameObject* police = nullptr;     // the car it points to
    engine::GameObject* indicator = nullptr;  // shown and moved as a whole
    engine::Image* badge = nullptr;
    engine::Image* arrow = nullptr;
    engine::Text* distanceText = nullptr;     // "85 m"

    static constexpr float kCentreX = 640, kCentreY = 350;  // the open middle of the screen
    static constexpr float kHalfWidth = 360, kHalfHeight = 200;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Camera* MainCamera() const;
    std::vector<engine::Camera*> cameras_;
};

}  // namespace fuelrun
