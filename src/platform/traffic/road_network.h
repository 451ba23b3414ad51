#pragma once
// The city's roads as lanes: each lane is a one-way polyline a car follows, from one
// junction to the next (road lanes) or through a junction (connector lanes), with the
// lanes it may continue on. Traffic drives them; the police plan routes on them.
// BuildGrid makes the small grid city of two-lane roads the play scene uses.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "platform/traffic/lane_segment_grid.h"

namespace platform {

struct Lane {
    std::vector<engine::Vec3> points;
    std::vector<float> distances;  // along the lane to each point
    std::vector<int> next;         // lanes a car may take from this lane's end
    // Per piece (points i-1 to i, at i): LookRotation of its heading, worked out once
    // for every car that drives it; all zero for a piece without a heading (and at 0).
    std::vector<engine::Quat> facing;
    float length = 0;
    bool connector = false;        // inside a junction
    int junction = -1;             // connectors: the junction they cross (cars take turns there)
};

struct LanePosition {
    int lane = -1;
    float s = 0;          // distance along the lane
    float distance = 0;   // from the queried point to the lane
};

struct RoadGrid {
    int blocksX = 6, blocksZ = 6;  // blocks between the roads
    float blockSize = 60;          // metres of buildings between two roads
    float roadWidth = 10;          // two lanes, one each way
    engine::Vec3 origin;           // centre of the first junction
    // Where each road crossing x (linesX) or z (linesZ) runs, from the origin, when the
    // blocks differ in size (tight in a town centre, long by the docks); empty keeps
    // every block blockSize. Each holds one more entry than there are blocks that way.
    std::vector<float> linesX, linesZ;
    float Pitch() const { return blockSize + roadWidth; }
    int JunctionsX() const { return linesX.empty() ? blocksX + 1 : int(linesX.size()); }
    int JunctionsZ() const { return linesZ.empty() ? blocksZ + 1 : int(linesZ.size()); }
    float LineX(int i) const { return linesX.empty() ? i * Pitch() : linesX[size_t(i)]; }
    float LineZ(int k) const { return linesZ.empty() ? k * Pitch() : linesZ[size_t(k)]; }
    engine::Vec3 JunctionAt(int i, int k) const { return origin + engine::Vec3{LineX(i), 0, LineZ(k)}; }
};

class RoadNetwork : public engine::Component {
public:
    int AddLane(std::vector<engine::Vec3> points, bool connector = false);
    void Connect(int from, int to);
    void Clear() {
        lanes_.clear();
        segmentsBuilt_ = false;
    }
    // Replaces the lanes with a grid city's: right-hand traffic, every junction lets
    // a car go straight on, left or right.
    void BuildGrid(const RoadGrid& grid);

    const std::vector<Lane>& lanes() const { return lanes_; }
    const Lane& lane(int i) const { return lanes_[i]; }
    int laneCount() const { return int(lanes_.size()); }

    // Point at distance s along a lane (clamped to the lane), and the lane's heading there.
    engine::Vec3 PointAt(int lane, float s, engine::Vec3* direction = nullptr) const;
    // The same point, and the way a car standing there faces (LookRotation of the
    // heading): false, with rotation untouched, where the lane has no heading.
    bool PoseAt(int lane, float s, engine::Vec3& position, engine::Quat& rotation) const;
    // Nearest point on any lane. With a heading, lanes that run the other way count
    // as if they were farther away.
    // roadsOnly leaves out the lanes through junctions.
    LanePosition Nearest(engine::Vec3 p, const engine::Vec3* heading = nullptr, bool roadsOnly = false) const;
    // Shortest way along the lanes from one point to another, as points to drive
    // through (ending at to). With toHeading, it arrives on a lane running that way
    // (behind a moving car, not on the lane beside it going the other way). False
    // when there is no way.
    bool FindRoute(engine::Vec3 from, engine::Vec3 heading, engine::Vec3 to, std::vector<engine::Vec3>& route,
                   const engine::Vec3* toHeading = nullptr) const;
    // The same with both ends already found on the lanes: start = Nearest(from,
    // &heading), goal = Nearest(to, toHeading, true). A driver weighing several ways
    // looks each end up once.
    bool FindRoute(LanePosition start, engine::Vec3 from, engine::Vec3 heading, LanePosition goal, engine::Vec3 to,
                   std::vector<engine::Vec3>& route) const;
    // Places on the road lanes between near and far metres by road from a car at
    // from, heading its way: one is drawn with a share in [0, 1) (a uniform random
    // number). False when no road lies that far.
    bool PlaceByRoad(engine::Vec3 from, engine::Vec3 heading, float near, float far, float share,
                     engine::Vec3& out) const;

private:
    // The piece s falls on (its end point's index) and the share t along it.
    static size_t PieceAt(const Lane& l, float s, float& t);
    LanePosition NearestOnLane(int lane, engine::Vec3 p) const;
    bool RouteBetween(LanePosition start, LanePosition goal, engine::Vec3 to, std::vector<engine::Vec3>& route) const;
    const LaneSegmentGrid& Segments() const;

    std::vector<Lane> lanes_;
    // The lanes' pieces by place, built at the first question after the lanes change.
    mutable LaneSegmentGrid segments_;
    mutable bool segmentsBuilt_ = false;
    // Scratch for FindRoute, kept so a route plan does not allocate every time.
    mutable std::vector<float> cost_;
    mutable std::vector<int> from_;
    mutable std::vector<int> backtrack_;
    mutable std::vector<std::pair<float, int>> open_;
    mutable std::vector<int> nearby_;
    mutable std::vector<engine::Vec3> tried_, shortest_;
};

}  // namespace platform
