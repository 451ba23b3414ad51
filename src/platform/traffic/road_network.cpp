#include "platform/traffic/road_network.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {
using engine::Vec3;

// Nearest point of segment ab to p, as the share t along it.
float ProjectShare(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len2 = ab.LengthSquared();
    return len2 > 1e-8f ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
}

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

int RoadNetwork::AddLane(std::vector<Vec3> points, bool connector) {
    Lane lane;
    lane.points = std::move(points);
    lane.connector = connector;
    lane.distances.resize(lane.points.size());
    float d = 0;
    for (size_t i = 0; i < lane.points.size(); ++i) {
        if (i > 0) d += Distance(lane.points[i - 1], lane.points[i]);
        lane.distances[i] = d;
    }
    lane.length = d;
    lane.facing.assign(lane.points.size(), engine::Quat{0, 0, 0, 0});
    for (size_t i = 1; i < lane.points.size(); ++i) {
        Vec3 dir = (lane.points[i] - lane.points[i - 1]).Normalized();
        if (dir.LengthSquared() > 0) lane.facing[i] = engine::LookRotation(dir);
    }
    lanes_.push_back(std::move(lane));
    segmentsBuilt_ = false;
    return int(lanes_.size()) - 1;
}

void RoadNetwork::Connect(int from, int to) {
    if (from < 0 || to < 0 || from >= laneCount() || to >= laneCount()) return;
    lanes_[from].next.push_back(to);
}

size_t RoadNetwork::PieceAt(const Lane& l, float s, float& t) {
    s = std::clamp(s, 0.0f, l.length);
    auto it = std::upper_bound(l.distances.begin(), l.distances.end(), s);
    size_t i = std::clamp<size_t>(size_t(it - l.distances.begin()), 1, l.points.size() - 1);
    float seg = l.distances[i] - l.distances[i - 1];
    t = seg > 1e-6f ? (s - l.distances[i - 1]) / seg : 0;
    return i;
}

Vec3 RoadNetwork::PointAt(int index, float s, Vec3* direction) const {
    if (index < 0 || index >= laneCount() || lanes_[index].points.empty()) return {};
    const Lane& l = lanes_[index];
    if (l.points.size() == 1) return l.points[0];
    float t;
    size_t i = PieceAt(l, s, t);
    if (direction) *direction = (l.points[i] - l.points[i - 1]).Normalized();
    return Lerp(l.points[i - 1], l.points[i], t);
}

bool RoadNetwork::PoseAt(int index, float s, Vec3& position, engine::Quat& rotation) const {
    if (index < 0 || index >= laneCount() || lanes_[index].points.size() < 2) {
        position = PointAt(index, s);
        return false;
    }
    const Lane& l = lanes_[index];
    float t;
    size_t i = PieceAt(l, s, t);
    position = Lerp(l.points[i - 1], l.points[i], t);
    if (l.facing[i] == engine::Quat{0, 0, 0, 0}) return false;
    rotation = l.facing[i];
    return true;
}

const LaneSegmentGrid& RoadNetwork::Segments() const {
    if (!segmentsBuilt_) {
        segments_.Build(lanes_);
        segmentsBuilt_ = true;
    }
    return segments_;
}

LanePosition RoadNetwork::Nearest(Vec3 p, const Vec3* heading, bool roadsOnly) const {
    LanePosition best;
    float bestScore = std::numeric_limits<float>::max();
    int bestPiece = 0;
    Vec3 h = heading ? Flat(*heading).Normalized() : Vec3{};
    // Pieces come ring by ring out from p; of equal scores the first piece in lane
    // order wins, as if every lane were looked at in turn.
    auto consider = [&](LaneSegmentGrid::Segment piece) {
        const Lane& l = lanes_[piece.lane];
        if (roadsOnly && l.connector) return;
        size_t i = size_t(piece.index);
        Vec3 a = l.points[i - 1], b = l.points[i];
        float t = ProjectShare(p, a, b);
        Vec3 q = Lerp(a, b, t);
        float d = Distance(Flat(p), Flat(q));
        float score = d;
        if (heading) score += (1 - Dot((b - a).Normalized(), h)) * 4;  // a lane the other way counts as 8 m off
        bool first = piece.lane < best.lane || (piece.lane == best.lane && piece.index < bestPiece);
        if (score < bestScore || (score == bestScore && first)) {
            bestScore = score;
            bestPiece = piece.index;
            best = {piece.lane, l.distances[i - 1] + t * (l.distances[i] - l.distances[i - 1]), d};
        }
    };
    // A score is never below the piece's distance: once the best beats everything
    // farther than the cells looked at, nothing left can beat it.
    Segments().Search(p, consider, [&](float reach) { return bestScore < reach - 0.01f; });
    return best;
}

bool RoadNetwork::FindRoute(Vec3 from, Vec3 heading, Vec3 to, std::vector<Vec3>& route, const Vec3* toHeading) const {
    route.clear();
    if (lanes_.empty()) return false;
    // The goal on a road lane: inside a junction, the turns that end the same way lie
    // on top of each other, and the one taken would decide the way round.
    return FindRoute(Nearest(from, &heading), from, heading, Nearest(to, toHeading, true), to, route);
}

bool RoadNetwork::FindRoute(LanePosition start, Vec3 from, Vec3 heading, LanePosition goal, Vec3 to,
                            std::vector<Vec3>& route) const {
    route.clear();
    if (start.lane < 0 || goal.lane < 0 || start.lane >= laneCount() || goal.lane >= laneCount()) return false;
    // Inside a junction the ways through it lie on top of each other: every one the car
    // may still be on (close by, running its way) is tried, and the shortest way wins.
    if (lanes_[start.lane].connector) {
        Vec3 h = Flat(heading).Normalized();
        float reach = start.distance + 1.5f;
        nearby_.clear();
        Segments().ForEachNear(from, reach + 0.01f, [&](LaneSegmentGrid::Segment piece) {
            if (lanes_[piece.lane].connector) nearby_.push_back(piece.lane);
        });
        std::sort(nearby_.begin(), nearby_.end());
        nearby_.erase(std::unique(nearby_.begin(), nearby_.end()), nearby_.end());
        std::vector<Vec3>& best = shortest_;
        best.clear();
        float bestLength = std::numeric_limits<float>::max();
        for (int li : nearby_) {
            LanePosition on = NearestOnLane(li, from);
            if (on.distance > reach) continue;
            Vec3 dir;
            PointAt(li, on.s, &dir);
            if (Dot(Flat(dir).Normalized(), h) < 0.7f) continue;
            if (!RouteBetween(on, goal, to, tried_)) continue;
            float length = 0;
            for (size_t i = 1; i < tried_.size(); ++i) length += Distance(tried_[i - 1], tried_[i]);
            if (length < bestLength) {
                bestLength = length;
                best.swap(tried_);
            }
        }
        if (!best.empty()) {
            route.swap(best);
            return true;
        }
    }
    return RouteBetween(start, goal, to, route);
}

bool RoadNetwork::PlaceByRoad(Vec3 from, Vec3 heading, float near, float far, float share, Vec3& out) const {
    LanePosition start = Nearest(from, &heading);
    if (start.lane < 0) return false;
    // Road distance to the start of every lane (Dijkstra), the start lane counted from
    // the car.
    int n = laneCount();
    cost_.assign(n, std::numeric_limits<float>::max());
    auto& open = open_;
    open.clear();
    auto later = [](const std::pair<float, int>& a, const std::pair<float, int>& b) { return a > b; };
    auto reach = [&](int lane, float d) {
        if (d >= cost_[lane] || d > far) return;
        cost_[lane] = d;
        open.push_back({d, lane});
        std::push_heap(open.begin(), open.end(), later);
    };
    float startEnd = lanes_[start.lane].length - start.s;
    for (int nx : lanes_[start.lane].next) reach(nx, startEnd);
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), later);
        auto [d, lane] = open.back();
        open.pop_back();
        if (d > cost_[lane]) continue;
        for (int nx : lanes_[lane].next) reach(nx, d + lanes_[lane].length);
    }
    // The stretches of road lanes within [near, far], end to end; the share picks a
    // point along their total length.
    struct Stretch {
        int lane;
        float s0, s1;
    };
    std::vector<Stretch> stretches;
    float total = 0;
    auto add = [&](int lane, float atStart) {
        const Lane& l = lanes_[lane];
        float s0 = std::max(0.0f, near - atStart), s1 = std::min(l.length, far - atStart);
        if (l.connector || s1 <= s0) return;
        stretches.push_back({lane, s0, s1});
        total += s1 - s0;
    };
    // The car's own lane behind it is left out: a way back to it goes round a block.
    for (int li = 0; li < n; ++li)
        if (cost_[li] < std::numeric_limits<float>::max() && li != start.lane) add(li, cost_[li]);
    if (stretches.empty() || total <= 0) return false;
    float at = std::clamp(share, 0.0f, 0.9999f) * total;
    for (const Stretch& st : stretches) {
        if (at <= st.s1 - st.s0) {
            out = PointAt(st.lane, st.s0 + at);
            return true;
        }
        at -= st.s1 - st.s0;
    }
    out = PointAt(stretches.back().lane, stretches.back().s1);
    return true;
}

LanePosition RoadNetwork::NearestOnLane(int li, Vec3 p) const {
    const Lane& l = lanes_[li];
    LanePosition best{li, 0, std::numeric_limits<float>::max()};
    for (size_t i = 1; i < l.points.size(); ++i) {
        float t = ProjectShare(p, l.points[i - 1], l.points[i]);
        float d = Distance(Flat(p), Flat(Lerp(l.points[i - 1], l.points[i], t)));
        if (d < best.distance) best = {li, l.distances[i - 1] + t * (l.distances[i] - l.distances[i - 1]), d};
    }
    return best;
}

bool RoadNetwork::RouteBetween(LanePosition start, LanePosition goal, Vec3 to, std::vector<Vec3>& route) const {
    route.clear();
    auto pushLane = [&](int lane, float s0, float s1) {
        const Lane& l = lanes_[lane];
        route.push_back(PointAt(lane, s0));
        for (size_t i = 0; i < l.points.size(); ++i)
            if (l.distances[i] > s0 && l.distances[i] < s1) route.push_back(l.points[i]);
        route.push_back(PointAt(lane, s1));
    };
    if (start.lane == goal.lane && goal.s >= start.s) {
        pushLane(start.lane, start.s, goal.s);
        route.push_back(to);
        return true;
    }

    // A* over lanes: a lane's cost is the length driven to reach its end.
    int n = laneCount();
    cost_.assign(n, std::numeric_limits<float>::max());
    from_.assign(n, -1);
    // The open list is a min-heap in a kept vector.
    auto& open = open_;
    open.clear();
    auto later = [](const std::pair<float, int>& a, const std::pair<float, int>& b) { return a > b; };
    auto push = [&](float f, int lane) {
        open.push_back({f, lane});
        std::push_heap(open.begin(), open.end(), later);
    };
    auto estimate = [&](int lane) { return Distance(lanes_[lane].points.back(), to); };
    cost_[start.lane] = lanes_[start.lane].length - start.s;
    push(cost_[start.lane] + estimate(start.lane), start.lane);
    bool found = false;
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), later);
        auto [f, lane] = open.back();
        open.pop_back();
        if (f - estimate(lane) > cost_[lane] + 1e-3f) continue;  // stale entry
        if (lane == goal.lane && lane != start.lane) {
            found = true;
            break;
        }
        for (int nx : lanes_[lane].next) {
            float c = cost_[lane] + lanes_[nx].length;
            if (c < cost_[nx]) {
                cost_[nx] = c;
                from_[nx] = lane;
                push(c + estimate(nx), nx);
            }
        }
    }
    if (!found) return false;
    backtrack_.clear();
    for (int l = goal.lane; l != -1 && l != start.lane; l = from_[l]) backtrack_.push_back(l);
    std::reverse(backtrack_.begin(), backtrack_.end());
    pushLane(start.lane, start.s, lanes_[start.lane].length);
    for (size_t i = 0; i < backtrack_.size(); ++i) {
        int l = backtrack_[i];
        bool last = i + 1 == backtrack_.size();
        pushLane(l, 0, last ? goal.s : lanes_[l].length);
    }
    route.push_back(to);
    return true;
}

void RoadNetwork::BuildGrid(const RoadGrid& g) {
    Clear();
    const int nx = g.JunctionsX(), nz = g.JunctionsZ();
    const float half = g.roadWidth * 0.5f;
    const float offset = g.roadWidth * 0.25f;  // lane centre from the road's middle
    auto junction = [&](int i, int k) { return g.JunctionAt(i, k); };
    // Four headings: +x, -x, +z, -z. laneInto[j][h]: the lane arriving at junction j heading h.
    const Vec3 dirs[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<std::array<int, 4>> into(nx * nz), outOf(nx * nz);
    for (auto& a : into) a.fill(-1);
    for (auto& a : outOf) a.fill(-1);
    auto jIndex = [&](int i, int k) { return k * nx + i; };
    for (int k = 0; k < nz; ++k)
        for (int i = 0; i < nx; ++i)
            for (int h = 0; h < 4; ++h) {
                int ti = i + int(dirs[h].x), tk = k + int(dirs[h].z);
                if (ti < 0 || tk < 0 || ti >= nx || tk >= nz) continue;
                Vec3 d = dirs[h];
                Vec3 right{d.z, 0, -d.x};
                Vec3 a = junction(i, k) + d * half + right * offset;
                Vec3 b = junction(ti, tk) - d * half + right * offset;
                int lane = AddLane({a, Lerp(a, b, 0.5f), b});
                outOf[jIndex(i, k)][h] = lane;
                into[jIndex(ti, tk)][h] = lane;
            }
    // Through each junction: every arriving lane to every leaving lane but the way back.
    for (int j = 0; j < nx * nz; ++j)
        for (int hin = 0; hin < 4; ++hin) {
            int in = into[j][hin];
            if (in < 0) continue;
            for (int hout = 0; hout < 4; ++hout) {
                int out = outOf[j][hout];
                if (out < 0 || Dot(dirs[hin], dirs[hout]) < -0.5f) continue;
                Vec3 p0 = lanes_[in].points.back(), p2 = lanes_[out].points.front();
                Vec3 d0 = dirs[hin];
                // A turn bends round the corner where the two lane lines meet.
                Vec3 p1 = Dot(d0, dirs[hout]) > 0.5f ? Lerp(p0, p2, 0.5f) : p0 + d0 * Dot(p2 - p0, d0);
                std::vector<Vec3> pts;
                for (int s = 0; s <= 6; ++s) {
                    float t = s / 6.0f;
                    pts.push_back(p0 * ((1 - t) * (1 - t)) + p1 * (2 * (1 - t) * t) + p2 * (t * t));
                }
                int c = AddLane(std::move(pts), true);
                lanes_[c].junction = j;
                Connect(in, c);
                Connect(c, out);
            }
        }
}

}  // namespace platform
