#include "drive/driving_view.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace fuelrun {

std::optional<engine::Vec3> DrivingCameraPosition() {
    engine::Camera* main = nullptr;
    for (auto& o : engine::Engine::Get().objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        auto* cam = o->GetComponent<engine::Camera>();
        if (!cam || !cam->isActiveAndEnabled() || !cam->targetTexture.empty()) continue;
        if (!main || cam->depth > main->depth) main = cam;
    }
    if (!main) return std::nullopt;
    return main->transform().position();
}

}  // namespace fuelrun
