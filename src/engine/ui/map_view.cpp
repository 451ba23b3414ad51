/*
 * Maps world x and z onto the square around Centre(), once for the part of the picture to show and
 * once for each marker. Both flip z, because rows run downward while +z is up.
 */
#include "engine/ui/map_view.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace engine {
namespace {
constexpr float kDegrees = 57.2957795f;
}

// atan2 takes x first, so +z gives 0 and +x gives 90; results run from -180 to 180.
float HeadingDegrees(const Quat& rotation) {
    Vec3 f = rotation.Rotate({0, 0, 1});
    if (std::fabs(f.x) < 1e-6f && std::fabs(f.z) < 1e-6f) return 0;  // pointing straight up or down
    return std::atan2(f.x, f.z) * kDegrees;
}

Vec3 MapView::Centre() const { return centre ? centre->transform().position() : Vec3{}; }

void MapView::PictureWindow(float& u0, float& v0, float& u1, float& v1) const {
    Vec3 c = Centre();
    // A size of zero or less would break the divisions below. The results may fall outside 0..1
    // when the square reaches past the picture.
    float size = pictureSize > 0 ? pictureSize : 1;
    u0 = (c.x - halfSize - pictureOrigin.x) / size;
    u1 = (c.x + halfSize - pictureOrigin.x) / size;
    // Rows run from the top (far +z) down.
    v0 = 1 - (c.z + halfSize - pictureOrigin.z) / size;
    v1 = 1 - (c.z - halfSize - pictureOrigin.z) / size;
}

MarkerPlacement MapView::Place(const MapMarker& marker) const {
    MarkerPlacement out;
    if (!marker.object || marker.object->destroyed() || !marker.object->activeInHierarchy() || halfSize <= 0)
        return out;
    out.shown = true;
    Vec3 c = Centre();
    Vec3 at = marker.object->transform().position();
    float dx = at.x - c.x, dz = at.z - c.z;
    out.onEdge = std::max(std::fabs(dx), std::fabs(dz)) >= halfSize - kEdgeSlack;
    dx = std::clamp(dx, -halfSize, halfSize);
    dz = std::clamp(dz, -halfSize, halfSize);
    // With halfSize 50, an object 25 m toward +x and +z of the centre lands at u 0.75, v 0.25.
    out.u = 0.5f + dx / (2 * halfSize);
    out.v = 0.5f - dz / (2 * halfSize);
    if (out.onEdge) {
        // The arrow points from the centre toward the object it stands for.
        GameObject* target = marker.target ? marker.target : marker.object;
        Vec3 t = target->transform().position();
        out.angleDegrees = std::atan2(t.x - c.x, t.z - c.z) * kDegrees;
    } else if (marker.turns) {
        out.angleDegrees = HeadingDegrees(marker.object->transform().rotation());
    }
    return out;
}

}  // namespace engine
