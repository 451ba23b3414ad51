#include "chase/police_indicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/ui/widget.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {
namespace {
constexpr float kDegrees = 57.2957795f;
constexpr float kArrowReach = 44;  // canvas units from the badge's centre to the arrow's
}  // namespace

ViewBearing BearingFromCamera(engine::Vec3 cameraAt, const engine::Quat& cameraRotation, float verticalFovDegrees,
                              float aspect, engine::Vec3 point) {
    ViewBearing out;
    engine::Vec3 local = cameraRotation.Conjugate().Rotate(point - cameraAt);  // x right, y up, z ahead
    out.distance = (point - cameraAt).Length();
    out.bearingDegrees = std::atan2(local.x, local.z) * kDegrees;
    float tanHalf = std::tan(verticalFovDegrees * 0.5f / kDegrees);
    out.inView = local.z > 0.3f && std::fabs(local.x) <= local.z * tanHalf * aspect &&
                 std::fabs(local.y) <= local.z * tanHalf;
    return out;
}

engine::Vec3 IndicatorPlace(float bearingDegrees, float extraHalfWidth, float extraHalfHeight) {
    float a = bearingDegrees / kDegrees;
    float dx = std::sin(a), dy = -std::cos(a);  // screen y grows downwards; ahead is up
    float hw = PoliceIndicator::kHalfWidth + std::max(extraHalfWidth, 0.0f);
    float hh = PoliceIndicator::kHalfHeight + std::max(extraHalfHeight, 0.0f);
    float sx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f;
    float sy = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f;
    float s = std::min(sx, sy);
    return {PoliceIndicator::kCentreX + dx * s, PoliceIndicator::kCentreY + dy * s, 0};
}

void PoliceIndicator::Start() {
    for (auto& o : engine::Engine::Get().objects())
        if (auto* cam = o->GetComponent<engine::Camera>(); cam && cam->targetTexture.empty()) cameras_.push_back(cam);
}

engine::Camera* PoliceIndicator::MainCamera() const {
    engine::Camera* best = nullptr;
    for (engine::Camera* cam : cameras_)
        if (cam->isActiveAndEnabled() && (!best || cam->depth > best->depth)) best = cam;
    return best;
}

void PoliceIndicator::LateUpdate() {
    if (!indicator) return;
    engine::Camera* cam = MainCamera();
    // Only while driving: over the workshop or the pause menu it would cover their buttons.
    const PlaySceneMenuManager* menu = PlaySceneMenuManager::Instance();
    bool driving = !menu || !menu->canvasControl || menu->canvasControl->activeInHierarchy();
    bool show = driving && police && cam && police->activeInHierarchy() && !police->destroyed();
    ViewBearing seen;
    if (show) {
        const engine::Transform& view = cam->transform();
        const engine::CanvasFrame& frame = engine::Engine::Get().canvasFrame();  // the window's shape
        seen = BearingFromCamera(view.position(), view.rotation(), cam->fieldOfView,
                                 frame.width / frame.height, police->transform().position());
        show = !seen.inView;
    }
    if (indicator->activeSelf() != show) indicator->SetActive(show);
    if (!show) return;
    // Distance from the player's car, not from the camera behind it.
    engine::Vec3 from = cam->transform().position();
    if (platform::VehicleController* car = platform::PlayerVehicle()) from = car->transform().position();
    engine::UiRect safe = engine::Engine::Get().canvasFrame().SafeArea();
    engine::Vec3 at = IndicatorPlace(seen.bearingDegrees, (safe.width - engine::kCanvasWidth) * 0.5f,
                                     (safe.height - engine::kCanvasHeight) * 0.5f);
    float a = seen.bearingDegrees / kDegrees;
    auto centreOn = [](engine::Widget* w, float x, float y) {
        if (!w) return;
        w->rect.x = x - w->rect.width * 0.5f;
        w->rect.y = y - w->rect.height * 0.5f;
    };
    centreOn(badge, at.x, at.y);
    centreOn(arrow, at.x + std::sin(a) * kArrowReach, at.y - std::cos(a) * kArrowReach);
    if (arrow) arrow->angleDegrees = seen.bearingDegrees;
    // The distance sits beside the badge toward the middle (left of it at the bottom,
    // where the gear buttons are on the right), clear of the car above.
    float side = at.x > kCentreX - 1 ? -1.0f : 1.0f;
    centreOn(distanceText, at.x + side * 90, at.y);
    if (distanceText)
        distanceText->text = std::to_string(std::lround(engine::Distance(from, police->transform().position()))) + " m";
}

}  // namespace fuelrun
