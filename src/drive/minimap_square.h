#pragma once
// The minimap's square: axis-aligned in the world, centred on the minimap camera,
// MinimapSize world units from the centre to each edge. Icons of far objects are
// pushed onto its border in their direction; height is left alone.
#include <algorithm>

#include "engine/math.h"

namespace fuelrun {

inline engine::Vec3 ClampToMinimap(engine::Vec3 p, engine::Vec3 centre, float halfSide) {
    p.x = std::clamp(p.x, centre.x - halfSide, centre.x + halfSide);
    p.z = std::clamp(p.z, centre.z - halfSide, centre.z + halfSide);
    return p;
}

// A car's heading alone: the rotation about the vertical axis, pitch and roll removed.
inline engine::Quat HeadingOnly(engine::Quat q) { return engine::Quat{q.w, 0, q.y, 0}.Normalized(); }

}  // namespace fuelrun
