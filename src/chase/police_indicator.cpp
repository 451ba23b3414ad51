#include "chase/police_indicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/ui/canvas_frame.h"
#include "engine/ui/hud_controls.h"
#include "engine/ui/widget.h"
#include "chase/police_marker_path.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {
namespace {
constexpr float kDegrees = 57.2957795f;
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

void PoliceIndicator::Start() {
    // Badge, arrow and distance are one control to keep clear of the others.
    if (indicator && !indicator->GetComponent<engine::UiControl>()) indicator->AddComponent<engine::UiControl>();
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
    const engine::CanvasFrame& frame = engine::Engine::Get().canvasFrame();
    std::vector<engine::UiRect> others;
    for (const engine::ControlBox& c : engine::ShownControls(engine::Engine::Get()))
        if (c.group != indicator) others.push_back(c.rect);
    engine::UiRect area = frame.SafeArea();
    engine::Vec3 at = MarkerPlace(seen.bearingDegrees, area, others);
    // The places are where the window shows them; the widgets' rects are the design's.
    engine::UiRect probe{0, 0, 1, 1};
    engine::UiRect shown = badge ? engine::Place(probe, engine::AnchoringOf(*badge), frame) : probe;
    engine::Vec3 toDesign{-shown.x, -shown.y, 0};
    MarkerLayout parts = LayOutMarker(at, seen.bearingDegrees, area.x + area.width * 0.5f);
    auto centreOn = [&](engine::Widget* w, engine::Vec3 c) {
        if (!w) return;
        w->rect.x = c.x + toDesign.x - w->rect.width * 0.5f;
        w->rect.y = c.y + toDesign.y - w->rect.height * 0.5f;
    };
    centreOn(badge, parts.badge);
    centreOn(arrow, parts.arrow);
    if (arrow) arrow->angleDegrees = seen.bearingDegrees;
    centreOn(distanceText, parts.distance);
    if (distanceText)
        distanceText->text = std::to_string(std::lround(engine::Distance(from, police->transform().position()))) + " m";
}

}  // namespace fuelrun
