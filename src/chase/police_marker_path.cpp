#include "chase/police_marker_path.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/hud_controls.h"

namespace fuelrun {
namespace {
constexpr float kDegrees = 57.2957795f;
constexpr float kBadge = 56, kArrow = 30, kArrowReach = 44;  // canvas units
constexpr float kDistanceWidth = 110, kDistanceHeight = 32, kDistanceGap = 90;
constexpr float kTrackInset = 62;   // the track keeps the badge and its arrow on the screen
constexpr float kStep = 8;          // canvas units between the places tried
constexpr float kInwardCost = 1.5f; // a place in from the edge reads less as "over there"

engine::UiRect Around(engine::Vec3 c, float w, float h) { return {c.x - w * 0.5f, c.y - h * 0.5f, w, h}; }

engine::UiRect Union(const engine::UiRect& a, const engine::UiRect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The point of the track at arc length s (clockwise from its top left corner).
engine::Vec3 OnTrack(const engine::UiRect& t, float s) {
    float perimeter = 2 * (t.width + t.height);
    s = std::fmod(s, perimeter);
    if (s < 0) s += perimeter;
    if (s < t.width) return {t.x + s, t.y, 0};
    s -= t.width;
    if (s < t.height) return {t.x + t.width, t.y + s, 0};
    s -= t.height;
    if (s < t.width) return {t.x + t.width - s, t.y + t.height, 0};
    s -= t.width;
    return {t.x, t.y + t.height - s, 0};
}

// The arc length of the track's point where the bearing from its middle meets it.
float ArcAtBearing(const engine::UiRect& t, float bearingDegrees) {
    float a = bearingDegrees / kDegrees;
    float dx = std::sin(a), dy = -std::cos(a);  // screen y grows downwards; ahead is up
    float hw = t.width * 0.5f, hh = t.height * 0.5f;
    float sx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f;
    float sy = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f;
    float s = std::min(sx, sy);
    float x = hw + dx * s, y = hh + dy * s;  // from the track's top left
    if (sy <= sx && dy < 0) return x;                                   // top
    if (sx < sy && dx > 0) return t.width + y;                          // right
    if (sy <= sx) return t.width + t.height + (t.width - x);            // bottom
    return 2 * t.width + t.height + (t.height - y);                     // left
}
}  // namespace

MarkerLayout LayOutMarker(engine::Vec3 badgeAt, float bearingDegrees, float screenMiddleX) {
    float a = bearingDegrees / kDegrees;
    MarkerLayout m;
    m.badge = badgeAt;
    m.arrow = badgeAt + engine::Vec3{std::sin(a) * kArrowReach, -std::cos(a) * kArrowReach, 0};
    // The distance sits beside the badge toward the middle of the screen.
    float side = badgeAt.x > screenMiddleX - 1 ? -1.0f : 1.0f;
    m.distance = badgeAt + engine::Vec3{side * kDistanceGap, 0, 0};
    m.box = Union(Union(Around(m.badge, kBadge, kBadge), Around(m.arrow, kArrow, kArrow)),
                  Around(m.distance, kDistanceWidth, kDistanceHeight));
    return m;
}

engine::Vec3 MarkerPlace(float bearingDegrees, const engine::UiRect& area, const std::vector<engine::UiRect>& controls) {
    engine::UiRect track{area.x + kTrackInset, area.y + kTrackInset, std::max(area.width - 2 * kTrackInset, 1.0f),
                         std::max(area.height - 2 * kTrackInset, 1.0f)};
    engine::Vec3 middle{track.x + track.width * 0.5f, track.y + track.height * 0.5f, 0};
    float middleX = area.x + area.width * 0.5f;
    float home = ArcAtBearing(track, bearingDegrees);
    auto clear = [&](engine::Vec3 at) {
        engine::UiRect box = LayOutMarker(at, bearingDegrees, middleX).box;
        if (box.x < area.x || box.y < area.y || box.x + box.width > area.x + area.width ||
            box.y + box.height > area.y + area.height)
            return false;
        return std::none_of(controls.begin(), controls.end(),
                            [&](const engine::UiRect& c) { return engine::Overlap(box, c); });
    };
    engine::Vec3 start = OnTrack(track, home);
    float halfAround = track.width + track.height;
    float deepest = std::min(track.width, track.height) * 0.5f;
    float bestCost = 1e9f;
    engine::Vec3 best = start;
    for (float in = 0; in <= deepest && in * kInwardCost < bestCost; in += kStep) {
        for (float along = 0; along <= halfAround && along + in * kInwardCost < bestCost; along += kStep) {
            for (float sign : {1.0f, -1.0f}) {
                if (along == 0 && sign < 0) continue;
                engine::Vec3 edge = OnTrack(track, home + sign * along);
                engine::Vec3 toMiddle = middle - edge;
                float length = toMiddle.Length();
                engine::Vec3 at = length > in ? edge + toMiddle * (in / length) : middle;
                if (clear(at)) {
                    bestCost = along + in * kInwardCost;
                    best = at;
                    break;
                }
            }
        }
    }
    return best;
}

}  // namespace fuelrun
