/*
 * Finds the viewpoint afresh on each call by asking for the driving camera first and scanning the
 * engine's objects only when that is absent or inactive. The result is empty when no camera
 * qualifies, so callers must check it.
 */
#include "drive/driving_view.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "platform/vehicle/driving_camera.h"

namespace fuelrun {

std::optional<engine::Vec3> DrivingCameraPosition() {
    if (auto* driving = platform::DrivingCamera::Instance(); driving && driving->isActiveAndEnabled())
        return driving->transform().position();
    engine::Camera* main = nullptr;
    for (auto& o : engine::Engine::Get().objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        auto* cam = o->GetComponent<engine::Camera>();
        if (!cam || !cam->isActiveAndEnabled() || !cam->targetTexture.empty()) continue;
        // The strict comparison keeps the first camera found on a tie.
        if (!main || cam->depth > main->depth) main = cam;
    }
    if (!main) return std::nullopt;
    return main->transform().position();
}

}  // namespace fuelrun
