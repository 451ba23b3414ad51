#pragma once
// The garage's turntable camera: it circles a target, turned by dragging and zoomed
// by the wheel or a pinch. The garage switches it off while a panel needs the
// touches (the advert reward panel).
#include "engine/component.h"
#include "engine/math.h"

namespace platform {

class OrbitCamera : public engine::Component {
public:
    engine::Vec3 target{0, 0.6f, 0};
    float distance = 6.5f;
    float minDistance = 4, maxDistance = 10;
    float yaw = 35;     // degrees round the target
    float pitch = 12;   // degrees above the horizon
    float minPitch = 2, maxPitch = 45;
    float autoTurnSpeed = 6;  // degrees per second while nobody drags
    // Where the target shows on the screen, in canvas units from the middle (right and
    // down positive): the garage moves the car beside the panel that is open.
    float screenShiftX = 0, screenShiftY = 0;

    // Input from the window: a drag in canvas pixels and a zoom step; ignored while
    // the component is off.
    void Drag(float dx, float dy);
    void Zoom(float steps);
    // Back to a chosen view (a newly shown car): the slow turn waits as after a touch.
    void ResetView(float yawDegrees, float pitchDegrees);

    void LateUpdate() override;  // places the object on its orbit, looking at target

private:
    float idleTime_ = 10;
};

}  // namespace platform
