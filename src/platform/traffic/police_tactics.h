#pragma once
// What a police car does besides following: the job it takes among the police on
// duty, the ram that spins the player's car, the cut-off at the junction ahead and
// the places round a slow car that box it in. Plain decisions on positions and
// speeds; the police driver carries them out.
#include "engine/math.h"

namespace platform {

class RoadNetwork;

enum class PoliceRole { Chase, CutOff, BoxIn };

struct PoliceTactics {
    // Below this for a while the player is slow enough to be boxed in by three or
    // more; a car slowed for a corner or shaken by a ram gets going again first.
    static constexpr float kBoxInKmh = 25;
    static constexpr float kBoxInAfter = 3;  // seconds
    static constexpr int kBoxInCount = 3;    // two alone cannot close a box
    // A ram needs both cars going at least this fast.
    static constexpr float kRamKmh = 35;
    // Seconds between one car's rams: between them it drops back out of the pursuit
    // zone, so that a player who keeps going after a blow gets a breather.
    static constexpr float kRamCooldown = 20;
    static constexpr float kDropBack = 2;  // seconds it falls back after a ram
    // Cut off only from afar: close by, the car is better used on the player's tail.
    static constexpr float kCutOffFrom = 45;

    // The job of the police car ranked `rank` by distance to the player (0 the
    // nearest) among `count` on duty. One chases; a second races for the junction
    // ahead; with three or four, every other one does. A player slow for `slowFor`
    // seconds or more is boxed in by three or four.
    static PoliceRole ChooseRole(int rank, int count, float slowFor);

    // Where round the player the car of this rank stops to box it in: behind, left
    // and right a car's length or width clear, and a way ahead.
    static engine::Vec3 BoxSlot(int rank, engine::Vec3 playerAt, engine::Vec3 playerForward);

    // A police car at `policeAt` beside or behind the player, both at speed: the
    // point to drive into (the player's rear quarter on the police car's side), or
    // false when no ram is on.
    static bool RamAim(engine::Vec3 policeAt, float policeKmh, engine::Vec3 playerAt, engine::Vec3 playerForward,
                       float playerKmh, engine::Vec3& aim);
    // Whether the two bodies meet (the police car's centre within the player's box
    // grown by half a police car).
    static bool Touching(engine::Vec3 policeAt, engine::Vec3 playerAt, engine::Vec3 playerForward);

    // The hit the player's car takes: a push across it (a change of velocity, m/s)
    // and a turn about the upright (a change of yaw rate, rad/s, world axes) that
    // spins it the way a blow at that corner would.
    struct Kick {
        engine::Vec3 push;
        engine::Vec3 spin;
    };
    static Kick RamKick(engine::Vec3 policeAt, engine::Vec3 policeVelocity, engine::Vec3 playerAt,
                        engine::Vec3 playerForward, engine::Vec3 playerVelocity);

    // The junction the player is heading for: the end of the road lane it drives, or
    // of the one after it when that end is closer than `atLeast` metres. False with
    // no roads.
    static bool JunctionAhead(const RoadNetwork& roads, engine::Vec3 playerAt, engine::Vec3 playerForward,
                              float atLeast, engine::Vec3& junction);
};

}  // namespace platform
