/*
 * Places the icon in two steps: Update puts it over its parent at its own height, then LateUpdate
 * clamps that position, or leaves it unclamped without a camera.
 */
#include "drive/mm_icon.h"

#include "drive/minimap_square.h"

namespace fuelrun {

void MMIcon::Update() {
    engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    engine::Vec3 p = parent->transform().position();
    TempV3 = {p.x, transform().position().y, p.z};
    transform().SetPosition(TempV3);
}

void MMIcon::LateUpdate() {
    if (!MinimapCam) return;
    TempV3 = ClampToMinimap(transform().position(), MinimapCam->transform().position(), MinimapSize);
    transform().SetPosition(TempV3);
}

}  // namespace fuelrun
