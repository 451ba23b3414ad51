#pragma once
// Where the police marker stands: on a track round the screen's edge, at the police's
// bearing, and where a control already stands there, moved round it (along the edge
// or in from it, whichever is the shorter way) so that it never lands on one.
#include <vector>

#include "engine/math.h"
#include "engine/ui/widget.h"

namespace fuelrun {

// The marker's parts round its badge's centre, for a bearing (degrees clockwise from
// ahead): the badge, the arrow that points the bearing's way and the distance beside.
struct MarkerLayout {
    engine::Vec3 badge, arrow, distance;  // centres, canvas units
    engine::UiRect box;                   // everything together
};
MarkerLayout LayOutMarker(engine::Vec3 badgeAt, float bearingDegrees, float screenMiddleX);

// The badge's centre for a bearing. area is the screen (the safe area) in canvas
// units; controls are the boxes it must keep off. With no way clear it stands where
// the bearing meets the track.
engine::Vec3 MarkerPlace(float bearingDegrees, const engine::UiRect& area, const std::vector<engine::UiRect>& controls);

}  // namespace fuelrun
