#include "platform/traffic/police_tactics.h"

#include <algorithm>
#include <cmath>

#include "platform/traffic/road_network.h"

namespace platform {
namespace {
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }
engine::Vec3 RightOf(engine::Vec3 forward) { return {forward.z, 0, -forward.x}; }
constexpr float kHalfLength = 2.3f, kHalfWidth = 0.95f;  // a car, near enough for either
}  // namespace

PoliceRole PoliceTactics::ChooseRole(int rank, int count, float slowFor) {
    if (count >= kBoxInCount && slowFor >= kBoxInAfter) return PoliceRole::BoxIn;
    if (count >= 2 && rank % 2 == 1) return PoliceRole::CutOff;
    return PoliceRole::Chase;
}

engine::Vec3 PoliceTactics::BoxSlot(int rank, engine::Vec3 playerAt, engine::Vec3 playerForward) {
    engine::Vec3 f = Flat(playerForward).Normalized(), r = RightOf(f);
    switch (rank % 4) {
        case 0: return playerAt - f * 6.0f;
        // Ahead it stands off, across the way on: room to steer round it, not to
        // drive on unchallenged.
        case 1: return playerAt + f * 14.0f + r * 1.5f;
        case 2: return playerAt - r * 3.2f;
        default: return playerAt + r * 3.2f;
    }
}

bool PoliceTactics::RamAim(engine::Vec3 policeAt, float policeKmh, engine::Vec3 playerAt, engine::Vec3 playerForward,
                           float playerKmh, engine::Vec3& aim) {
    if (std::abs(policeKmh) < kRamKmh || std::abs(playerKmh) < kRamKmh) return false;
    engine::Vec3 f = Flat(playerForward).Normalized(), r = RightOf(f);
    engine::Vec3 rel = Flat(policeAt - playerAt);
    float along = Dot(rel, f), side = Dot(rel, r);
    // Beside it or close behind: a car farther back first has to catch up.
    if (along < -16 || along > 3 || std::abs(side) > 6) return false;
    float towards = side >= 0 ? 1.0f : -1.0f;
    aim = playerAt - f * 1.6f + r * (towards * 0.6f);
    return true;
}

bool PoliceTactics::Touching(engine::Vec3 policeAt, engine::Vec3 playerAt, engine::Vec3 playerForward) {
    engine::Vec3 f = Flat(playerForward).Normalized(), r = RightOf(f);
    engine::Vec3 rel = Flat(policeAt - playerAt);
    return std::abs(Dot(rel, f)) < 2 * kHalfLength + 0.3f && std::abs(Dot(rel, r)) < 2 * kHalfWidth + 0.35f;
}

PoliceTactics::Kick PoliceTactics::RamKick(engine::Vec3 policeAt, engine::Vec3 policeVelocity, engine::Vec3 playerAt,
                                           engine::Vec3 playerForward, engine::Vec3 playerVelocity) {
    engine::Vec3 f = Flat(playerForward).Normalized(), r = RightOf(f);
    engine::Vec3 rel = Flat(policeAt - playerAt);
    float side = Dot(rel, r);
    float along = std::clamp(Dot(rel, f), -kHalfLength, kHalfLength);
    // The blow lands on the flank facing the police car (straight behind: the rear),
    // across the player's car, harder the faster the police car closes in.
    float from = side >= 0 ? 1.0f : -1.0f;
    engine::Vec3 closing = Flat(policeVelocity - playerVelocity);
    float speed = std::max(0.0f, -Dot(closing, rel.Normalized()));
    float across = std::clamp(2.0f + 0.35f * speed, 2.0f, 5.0f);
    Kick k;
    k.push = r * (-from * across);
    // A blow behind the middle swings the tail away and the nose towards the police
    // car; ahead of it the other way. Turning about the upright as a blow at that
    // point would: the lever arm crossed with the push.
    engine::Vec3 arm = f * (along < 0 ? std::min(along, -1.2f) : std::max(along, 1.2f));
    float yaw = Cross(arm, k.push).y;
    float rate = std::clamp(std::abs(yaw) * 0.55f, 1.4f, 2.8f);
    k.spin = {0, yaw >= 0 ? rate : -rate, 0};
    return k;
}

bool PoliceTactics::JunctionAhead(const RoadNetwork& roads, engine::Vec3 playerAt, engine::Vec3 playerForward,
                                  float atLeast, engine::Vec3& junction) {
    if (roads.laneCount() == 0) return false;
    engine::Vec3 heading = Flat(playerForward);
    LanePosition on = roads.Nearest(playerAt, &heading, true);
    if (on.lane < 0) return false;
    int lane = on.lane;
    float left = roads.lane(lane).length - on.s;
    // Past a junction that is too close, to the end of the road straight on (or the
    // first way on) beyond it.
    for (int hop = 0; hop < 2 && left < atLeast; ++hop) {
        const Lane& l = roads.lane(lane);
        if (l.next.empty()) break;
        engine::Vec3 dir = l.points.size() > 1 ? Flat(l.points.back() - l.points[l.points.size() - 2]).Normalized()
                                               : heading.Normalized();
        int best = l.next.front();
        float straightest = -2;
        for (int through : l.next) {
            const Lane& c = roads.lane(through);
            int onward = c.connector && !c.next.empty() ? c.next.front() : through;
            const Lane& o = roads.lane(onward);
            if (o.points.size() < 2) continue;
            float d = Dot(Flat(o.points.back() - o.points.front()).Normalized(), dir);
            if (d > straightest) {
                straightest = d;
                best = onward;
            }
        }
        lane = best;
        left += roads.lane(lane).length;
    }
    junction = roads.lane(lane).points.back();
    return true;
}

}  // namespace platform
