// A car's body from its silhouette: a lower body lofted through a few cross-sections
// (bevelled at the shoulder, tucked under at the sill), a cabin of glass and pillars on
// top, and the small parts that make a car read as one: bumpers, grille, lamps, arches,
// mirrors, door cuts, and per class wings, scoops, rails and intakes.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "scenes/car_mesh.h"

namespace fuelrun {
namespace {
using engine::Color;
using engine::Vec3;
constexpr float kPi = 3.14159265f;

// Finishes that are no paint.
Finish Own(Color tint, float metallic, float smoothness, float glow = 0, float lamp = 0) {
    return {tint, 0, metallic, smoothness, glow, lamp};
}
const Finish kPaint{};
const Finish kTrim = Own(Color::Rgb(26, 27, 30), 0, 0.3f);
const Finish kChrome = Own(Color::Rgb(225, 228, 232), 1, 0.95f);
const Finish kInterior = Own(Color::Rgb(30, 30, 33), 0, 0.15f);
const Finish kGrille = Own(Color::Rgb(14, 14, 16), 0.2f, 0.4f);
const Finish kHeadlamp = Own(Color::Rgb(255, 246, 225), 0.2f, 0.95f, 1.1f);
const Finish kTailLamp = Own(Color::Rgb(220, 18, 20), 0.1f, 0.9f, 0.5f, 1.0f);
const Finish kPlate = Own(Color::Rgb(226, 226, 214), 0, 0.4f);
const Finish kDarkGlass = Own(Color::Rgb(22, 28, 36), 0.1f, 0.92f);
const Finish kLiveryWhite = Own(Color::Rgb(240, 242, 245), 0, 0.75f);
const Finish kLiveryBlue = Own(Color::Rgb(20, 60, 190), 0, 0.75f);

// The side view in metres, worked out once from the shares in the car table.
struct Profile {
    float L, W, H, hw;
    float yB, yBelt, yNose, yTail, yRoof;
    float zNose, zTail, zWs, zRf, zRb, zRg;
    float hwBase, hwRoof;  // cabin half widths at the waist and the roof
    float Z(float share) const { return zNose - share * L; }
};

Profile ProfileOf(const CarLook& look) {
    const CarShape& s = look.shape;
    Profile p;
    p.L = look.length, p.W = look.width, p.H = look.height, p.hw = look.width / 2;
    p.yB = s.clearance;
    p.yRoof = look.height;
    p.yBelt = look.height * s.belt;
    p.yNose = look.height * s.nose;
    p.yTail = std::min(look.height * s.tail, p.yBelt);
    p.zNose = p.L / 2, p.zTail = -p.L / 2;
    p.zWs = p.Z(s.windscreen), p.zRf = p.Z(s.roofFront), p.zRb = p.Z(s.roofBack), p.zRg = p.Z(s.rearGlass);
    p.zRg = std::max(p.zRg, p.zTail + 0.06f);
    p.zRb = std::max(p.zRb, p.zRg + 0.02f);
    p.hwBase = p.hw - 0.09f;
    p.hwRoof = p.hw * s.roofWidth;
    return p;
}

// One cross-section of the lower body: eight corners from the left sill over the top
// to the right sill.
struct Station {
    float z, top, widthShare;
};

std::array<Vec3, 8> Ring(const Profile& p, const Station& s) {
    float hw = p.hw * s.widthShare;
    float bevel = std::min(0.07f, 0.35f * (s.top - p.yB));
    Vec3 p0{hw - 0.05f, p.yB, s.z}, p1{hw, p.yB + 0.1f, s.z}, p2{hw, s.top - bevel, s.z}, p3{hw - bevel, s.top, s.z};
    auto l = [](Vec3 v) { return Vec3{-v.x, v.y, v.z}; };
    return {l(p0), l(p1), l(p2), l(p3), p3, p2, p1, p0};
}

std::vector<Station> Stations(const Profile& p) {
    std::vector<Station> st;
    st.push_back({p.zTail, p.yTail - 0.04f, 0.95f});
    st.push_back({p.zTail + 0.1f, p.yTail, 0.99f});
    if (p.zRg > p.zTail + 0.2f) st.push_back({p.zRg, p.yBelt, 1.0f});  // the boot lid rises to the rear window
    st.push_back({p.zWs, p.yBelt, 1.0f});
    st.push_back({p.zNose - 0.16f, p.yNose + (p.yBelt - p.yNose) * 0.12f, 0.985f});
    st.push_back({p.zNose, p.yNose - 0.05f, 0.93f});
    return st;
}

// The lower body's top at z, between its cross-sections.
float TopAt(const Profile& p, float z) {
    auto st = Stations(p);
    for (size_t i = 0; i + 1 < st.size(); ++i)
        if (z <= st[i + 1].z) {
            float t = std::clamp((z - st[i].z) / std::max(st[i + 1].z - st[i].z, 1e-3f), 0.0f, 1.0f);
            return st[i].top + (st[i + 1].top - st[i].top) * t;
        }
    return st.back().top;
}

void LowerBody(FacetBuilder& m, const Profile& p) {
    const std::vector<Station> st = Stations(p);
    for (size_t i = 0; i + 1 < st.size(); ++i) {
        auto a = Ring(p, st[i]), b = Ring(p, st[i + 1]);
        for (int k = 0; k < 8; ++k) {
            int n = (k + 1) % 8;
            // The sills and the underside are dark; the rest is paint.
            m.SetFinish(k == 0 || k == 6 || k == 7 ? kTrim : kPaint);
            m.Quad(a[k], b[k], b[n], a[n]);
        }
    }
    m.SetFinish(kPaint);
    auto tail = Ring(p, st.front()), nose = Ring(p, st.back());
    m.Polygon({tail.begin(), tail.end()});
    m.Polygon({nose.rbegin(), nose.rend()});
}

// A flat part lying on a face that looks along +z (front) or -z (back): x and y ranges.
void FacePanel(FacetBuilder& m, float x0, float x1, float y0, float y1, float z, bool front) {
    m.QuadFacing({x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}, {0, 0, front ? 1.0f : -1.0f});
}

// A flat part on a side (x = +-x), given as corners in (z, y), front to back along the bottom.
void SidePanel(FacetBuilder& m, const std::vector<std::pair<float, float>>& zy, float x) {
    std::vector<Vec3> left, right;
    for (auto [z, y] : zy) left.push_back({-x, y, z}), right.push_back({x, y, z});
    m.PolygonFacing(left, {-1, 0, 0});
    m.PolygonFacing(right, {1, 0, 0});
}

void Disc(FacetBuilder& m, float cx, float cy, float r, float z, bool front, int sides = 8) {
    std::vector<Vec3> c;
    for (int i = 0; i < sides; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        c.push_back({cx + r * std::cos(a), cy + r * std::sin(a), z});
    }
    m.PolygonFacing(c, {0, 0, front ? 1.0f : -1.0f});
}

float WheelZ(const CarLook& look, bool front) { return WheelPosition(look, front ? 0 : 2).z; }

void NoseAndTail(FacetBuilder& m, const Profile& p, const CarLook& look, bool full) {
    const CarShape& s = look.shape;
    const float hwN = p.hw * 0.93f, noseTop = p.yNose - 0.05f;
    const float zn = p.zNose + 0.004f, zt = p.zTail - 0.004f;
    // Bumpers: dark blocks across the bottom of both ends.
    m.SetFinish(kTrim);
    const float frontBumper = std::min(p.yB + 0.13f, p.yB + (noseTop - p.yB) * 0.35f);
    const float rearBumper = std::min(p.yB + 0.12f, p.yB + (p.yTail - 0.04f - p.yB) * 0.35f);
    m.Box({-p.hw * 0.95f, p.yB - 0.03f, p.zNose - 0.08f}, {p.hw * 0.95f, frontBumper, p.zNose + 0.05f});
    m.Box({-p.hw * 0.93f, p.yB - 0.03f, p.zTail - 0.05f}, {p.hw * 0.93f, rearBumper, p.zTail + 0.08f});
    // Lower intake in the front bumper, wide on the fast cars.
    m.SetFinish(kGrille);
    float intake = s.lamps == 1 ? 0.75f : 0.45f;
    FacePanel(m, -p.hw * intake, p.hw * intake, p.yB + 0.0f, std::min(p.yB + 0.09f, frontBumper - 0.03f),
              p.zNose + 0.054f, true);
    // Grille between the headlamps, in a chrome surround, on everything but the low cars.
    float lampTop = noseTop - 0.05f;
    float lampH = s.lamps == 1 ? 0.065f : 0.13f;
    float lampW = s.lamps == 1 ? 0.38f : 0.30f;
    if (s.lamps != 1) {
        float gw = p.hw * (s.lamps == 2 ? 0.42f : 0.36f), gy0 = frontBumper + 0.03f, gy1 = lampTop - 0.01f;
        if (gy1 > gy0 + 0.04f) {
            m.SetFinish(kChrome);
            FacePanel(m, -gw - 0.025f, gw + 0.025f, gy0 - 0.025f, gy1 + 0.02f, zn, true);
            m.SetFinish(kGrille);
            FacePanel(m, -gw, gw, gy0, gy1, zn + 0.003f, true);
            if (full) {
                m.SetFinish(kChrome);
                for (float t : {0.35f, 0.7f}) {
                    float y = gy0 + (gy1 - gy0) * t;
                    FacePanel(m, -gw, gw, y - 0.008f, y + 0.008f, zn + 0.006f, true);
                }
            }
        }
    } else {
        // A slim nose: a dark slot right under the bonnet's edge.
        m.SetFinish(kGrille);
        FacePanel(m, -p.hw * 0.3f, p.hw * 0.3f, lampTop - 0.06f, lampTop, zn, true);
    }
    // Headlamps in the upper corners of the nose.
    for (float side : {-1.0f, 1.0f}) {
        float outer = hwN - 0.07f;
        if (s.lamps == 2) {
            for (float k : {0.0f, 1.0f}) {
                float cx = side * (outer - 0.09f - k * 0.2f), cy = lampTop - 0.09f;
                if (full) {
                    m.SetFinish(kChrome);
                    Disc(m, cx, cy, 0.1f, zn, true);
                }
                m.SetFinish(kHeadlamp);
                Disc(m, cx, cy, 0.082f, zn + 0.003f, true);
            }
            continue;
        }
        float x0 = side * outer, x1 = side * (outer - lampW);
        if (full) {
            m.SetFinish(kChrome);
            FacePanel(m, std::min(x0, x1) - 0.015f, std::max(x0, x1) + 0.015f, lampTop - lampH - 0.015f, lampTop + 0.012f,
                      zn, true);
        }
        m.SetFinish(kHeadlamp);
        FacePanel(m, std::min(x0, x1), std::max(x0, x1), lampTop - lampH, lampTop, zn + 0.003f, true);
    }
    // Tail lamps, brighter while braking.
    const float hwT = p.hw * 0.95f, tailTop = p.yTail - 0.07f;
    m.SetFinish(kTailLamp);
    float tailH = s.lamps == 1 ? 0.07f : 0.12f;
    if (s.tailBar) FacePanel(m, -hwT + 0.08f, hwT - 0.08f, tailTop - 0.05f, tailTop, zt, false);
    for (float side : {-1.0f, 1.0f}) {
        if (s.lamps == 2) {
            for (float k : {0.0f, 1.0f}) Disc(m, side * (hwT - 0.15f - k * 0.17f), tailTop - 0.07f, 0.065f, zt, false);
            continue;
        }
        float x0 = side * (hwT - 0.06f), x1 = side * (hwT - 0.06f - (s.lamps == 1 ? 0.42f : 0.30f));
        FacePanel(m, std::min(x0, x1), std::max(x0, x1), tailTop - tailH, tailTop, zt - 0.002f, false);
    }
    if (full) {
        m.SetFinish(kPlate);
        FacePanel(m, -0.22f, 0.22f, p.yB + 0.01f, frontBumper - 0.02f, p.zNose + 0.056f, true);
        FacePanel(m, -0.22f, 0.22f, rearBumper + 0.02f, rearBumper + 0.12f, zt, false);
        // Exhaust tips under the rear bumper.
        m.SetFinish(kChrome);
        for (float x : {p.hw * 0.55f, s.lamps == 1 ? -p.hw * 0.55f : p.hw * 0.42f})
            m.Box({x - 0.05f, p.yB - 0.02f, p.zTail - 0.09f}, {x + 0.05f, p.yB + 0.05f, p.zTail - 0.02f});
    }
}

// The window frame: glass goes to `glass`, the pillars and the roof to the body.
void Cabin(FacetBuilder& m, FacetBuilder& glass, const Finish& glassFinish, const Profile& p, const CarLook& look,
           bool livery) {
    const CarShape& s = look.shape;
    glass.SetFinish(glassFinish);
    const float B = p.hwBase, R = p.hwRoof;
    const float yb = p.yBelt, yr = p.yRoof;
    glass.Quad({-B, yb, p.zWs}, {B, yb, p.zWs}, {R, yr, p.zRf}, {-R, yr, p.zRf});  // windscreen
    glass.Quad({B, yb, p.zRg}, {-B, yb, p.zRg}, {-R, yr, p.zRb}, {R, yr, p.zRb});  // rear window

    // The roof, a little crowned so it catches the light along its middle.
    m.SetFinish(livery ? kLiveryWhite : kPaint);
    const float crown = 0.025f;
    m.Quad({-R, yr, p.zRf}, {0, yr + crown, p.zRf}, {0, yr + crown, p.zRb}, {-R, yr, p.zRb});
    m.Quad({0, yr + crown, p.zRf}, {R, yr, p.zRf}, {R, yr, p.zRb}, {0, yr + crown, p.zRb});
    m.Triangle({-R, yr, p.zRf}, {R, yr, p.zRf}, {0, yr + crown, p.zRf});
    m.Triangle({R, yr, p.zRb}, {-R, yr, p.zRb}, {0, yr + crown, p.zRb});

    // Sides: the frame round the side windows, split by pillars. Points are (z, y) on the
    // side's slanted plane; xAt gives its x at a height.
    auto t = [&](float y) { return (y - yb) / std::max(yr - yb, 0.01f); };
    auto xAt = [&](float y) { return B + (R - B) * t(y); };
    auto frontEdge = [&](float y) { return p.zWs + (p.zRf - p.zWs) * t(y); };
    auto rearEdge = [&](float y) { return p.zRg + (p.zRb - p.zRg) * t(y); };
    const float wy0 = yb + 0.03f, wy1 = yr - 0.05f;
    auto winFront = [&](float y) { return frontEdge(y) - 0.08f; };
    auto winRear = [&](float y) { return rearEdge(y) + 0.1f; };
    auto side = [&](FacetBuilder& b, const std::vector<std::pair<float, float>>& zy) {
        std::vector<Vec3> left, right;
        for (auto [z, y] : zy) left.push_back({-xAt(y), y, z}), right.push_back({xAt(y), y, z});
        b.PolygonFacing(left, {-1, 0, 0});
        b.PolygonFacing(right, {1, 0, 0});
    };
    // Corners of the outer side and of the window, rear-bottom, front-bottom, front-top, rear-top.
    std::pair<float, float> o[4] = {{p.zRg, yb}, {p.zWs, yb}, {p.zRf, yr}, {p.zRb, yr}};
    std::pair<float, float> w[4] = {{winRear(wy0), wy0}, {winFront(wy0), wy0}, {winFront(wy1), wy1}, {winRear(wy1), wy1}};
    for (int i = 0; i < 4; ++i) side(m, {o[i], o[(i + 1) % 4], w[(i + 1) % 4], w[i]});
    // The pillar between the front and the rear side windows.
    float split = s.doors == 4 ? 0.5f : 0.78f, half = s.doors == 4 ? 0.045f : 0.03f;
    auto along = [&](float y, float f) { return winFront(y) + (winRear(y) - winFront(y)) * f; };
    float b0 = along(wy0, split), b1 = along(wy1, split);
    side(m, {{b0 - half, wy0}, {b0 + half, wy0}, {b1 + half, wy1}, {b1 - half, wy1}});
    glass.SetFinish(glassFinish);
    side(glass, {{b0 + half, wy0}, {winFront(wy0), wy0}, {winFront(wy1), wy1}, {b1 + half, wy1}});
    side(glass, {w[0], {b0 - half, wy0}, {b1 - half, wy1}, w[3]});
}

// What shows through the windows: seats, a dashboard and the roof's lining.
void Interior(FacetBuilder& m, const Profile& p, const CarLook& look) {
    m.SetFinish(kInterior);
    const float B = p.hwBase - 0.04f, yb = p.yBelt, yr = p.yRoof;
    // Where the windscreen and the rear window are at a height: the inside stays behind them.
    auto t = [&](float y) { return (y - yb) / std::max(yr - yb, 0.01f); };
    auto screen = [&](float y) { return p.zWs + (p.zRf - p.zWs) * t(y) - 0.03f; };
    auto rear = [&](float y) { return p.zRg + (p.zRb - p.zRg) * t(y) + 0.03f; };
    m.Box({-B, yb - 0.2f, rear(yb + 0.04f)}, {B, yb + 0.04f, screen(yb + 0.04f)});
    m.Box({-B, yb, screen(yb + 0.1f) - 0.25f}, {B, yb + 0.1f, screen(yb + 0.1f)});  // dashboard
    auto seatRow = [&](float share) {
        float top = yb + (yr - yb) * 0.72f;
        float z = std::clamp(p.zWs + (p.zRg - p.zWs) * share, rear(top) + 0.07f, screen(top) - 0.07f);
        float outer = std::min(B - 0.06f, p.hwBase + (p.hwRoof - p.hwBase) * t(top) - 0.06f);
        for (float sx : {-1.0f, 1.0f}) {
            float x0 = sx * 0.08f, x1 = sx * outer;
            m.Box({std::min(x0, x1), yb, z - 0.06f}, {std::max(x0, x1), top, z + 0.06f});
        }
    };
    seatRow(0.45f);
    if (look.shape.doors == 4 && p.zRg < p.zWs - 1.6f) seatRow(0.82f);
    // The lining under the roof, facing down.
    m.QuadFacing({-p.hwRoof, yr - 0.01f, p.zRb}, {p.hwRoof, yr - 0.01f, p.zRb}, {p.hwRoof, yr - 0.01f, p.zRf},
                 {-p.hwRoof, yr - 0.01f, p.zRf}, {0, -1, 0});
}

// Dark arches round the wheels, with flares that stand out on the wider cars.
void Arches(FacetBuilder& m, const Profile& p, const CarLook& look) {
    const float r = look.wheelRadius * 1.13f, yc = look.wheelRadius;
    const int steps = 10;
    const float flare = look.shape.flare;
    for (bool front : {true, false}) {
        float zc = WheelZ(look, front);
        std::vector<std::pair<float, float>> arch = {{zc - r, p.yB}, {zc + r, p.yB}};
        for (int i = 0; i <= steps; ++i) {
            float a = kPi * static_cast<float>(i) / steps;
            arch.push_back({zc + r * std::cos(a), std::max(p.yB, yc + r * std::sin(a))});
        }
        m.SetFinish(kGrille);
        SidePanel(m, arch, p.hw + 0.004f);
        if (flare <= 0) continue;
        // The flare: a band over the arch standing `flare` proud of the side.
        m.SetFinish(look.shape.roofRails ? kTrim : kPaint);
        const float r2 = r + 0.08f, xo = p.hw + flare;
        for (int i = 0; i < steps; ++i) {
            float a0 = kPi * static_cast<float>(i) / steps, a1 = kPi * static_cast<float>(i + 1) / steps;
            auto at = [&](float rad, float a) { return std::pair{zc + rad * std::cos(a), std::max(p.yB, yc + rad * std::sin(a))}; };
            auto [z00, y00] = at(r, a0);
            auto [z01, y01] = at(r, a1);
            auto [z10, y10] = at(r2, a0);
            auto [z11, y11] = at(r2, a1);
            // Only below the shoulder: above it the arch would float over the bonnet.
            if (std::max(y10, y11) > TopAt(p, (z10 + z11) / 2) - 0.09f) continue;
            for (float sx : {-1.0f, 1.0f}) {
                auto v = [&](float x, float z, float y) { return Vec3{sx * x, y, z}; };
                // Outer face, then the top running back to the body.
                m.QuadFacing(v(xo, z00, y00), v(xo, z10, y10), v(xo, z11, y11), v(xo, z01, y01), {sx, 0, 0});
                float am = (a0 + a1) / 2;
                m.QuadFacing(v(p.hw, z10, y10), v(xo, z10, y10), v(xo, z11, y11), v(p.hw, z11, y11),
                             {0, std::sin(am), std::cos(am)});
            }
        }
    }
}

void SideDetails(FacetBuilder& m, const Profile& p, const CarLook& look, bool full, bool livery) {
    const CarShape& s = look.shape;
    const float x = p.hw + 0.003f;
    const float frontArch = WheelZ(look, true) - look.wheelRadius * 1.13f - 0.02f;
    const float rearArch = WheelZ(look, false) + look.wheelRadius * 1.13f + 0.02f;
    const float doorFront = std::min(p.zWs - 0.02f, frontArch);
    const float doorRear = s.doors == 4 ? std::max(p.zRg + 0.25f, rearArch) : p.zWs - (p.zWs - p.zRg) * 0.55f;
    if (livery) {
        m.SetFinish(kLiveryWhite);
        SidePanel(m, {{doorRear, p.yB + 0.1f}, {doorFront, p.yB + 0.1f}, {doorFront, p.yBelt - 0.04f}, {doorRear, p.yBelt - 0.04f}},
                  x - 0.001f);
        m.SetFinish(kLiveryBlue);
        float y0 = p.yB + (p.yBelt - p.yB) * 0.42f, y1 = y0 + 0.1f;
        SidePanel(m, {{rearArch, y0}, {frontArch, y0}, {frontArch, y1}, {rearArch, y1}}, x);
    }
    if (s.sideIntakes) {
        m.SetFinish(kGrille);
        float z0 = rearArch + 0.04f, z1 = rearArch + 0.6f;
        SidePanel(m, {{z0, p.yB + 0.16f}, {z1, p.yB + 0.2f}, {z1 - 0.1f, p.yBelt - 0.1f}, {z0, p.yBelt - 0.1f}}, x);
    }
    if (!full) return;
    // Door cuts and handles.
    m.SetFinish(kTrim);
    std::vector<float> cuts = {doorFront, doorRear};
    if (s.doors == 4) cuts.push_back(p.zWs - (p.zWs - p.zRg) * 0.5f);
    for (float z : cuts)
        SidePanel(m, {{z - 0.006f, p.yB + 0.12f}, {z + 0.006f, p.yB + 0.12f}, {z + 0.006f, p.yBelt - 0.04f},
                      {z - 0.006f, p.yBelt - 0.04f}},
                  x + 0.002f);
    m.SetFinish(kChrome);
    for (size_t i = 1; i < cuts.size(); ++i) {
        float z = cuts[i] + 0.06f, y = p.yBelt - 0.11f;
        SidePanel(m, {{z, y}, {z + 0.14f, y}, {z + 0.14f, y + 0.035f}, {z, y + 0.035f}}, x + 0.004f);
    }
    // Door mirrors at the foot of the windscreen pillars, glass to the back.
    for (float sx : {-1.0f, 1.0f}) {
        float z = p.zWs - 0.14f, y0 = p.yBelt + 0.03f, y1 = p.yBelt + 0.13f;
        float x0 = sx * (p.hwBase - 0.01f), x1 = sx * (p.hw + 0.13f);
        m.SetFinish(kPaint);
        m.Box({std::min(x0, x1), y0, z - 0.06f}, {std::max(x0, x1), y1, z + 0.05f});
        m.SetFinish(kChrome);
        float xa = sx * (p.hw + 0.0f), xb = sx * (p.hw + 0.12f);
        FacePanel(m, std::min(xa, xb), std::max(xa, xb), y0 + 0.01f, y1 - 0.01f, z - 0.062f, false);
    }
}

void ClassParts(FacetBuilder& m, const Profile& p, const CarLook& look) {
    const CarShape& s = look.shape;
    if (s.wing > 0) {
        float zw0 = p.zTail + 0.04f, zw1 = p.zTail + 0.36f, top = p.yTail + s.wing;
        m.SetFinish(kTrim);
        for (float x : {-p.hw * 0.55f, p.hw * 0.55f})
            m.Box({x - 0.03f, p.yTail - 0.02f, zw0 + 0.12f}, {x + 0.03f, top, zw0 + 0.2f});
        m.SetFinish(kPaint);
        const Vec3 bottom[4] = {{-p.hw * 0.92f, top, zw0}, {p.hw * 0.92f, top, zw0}, {p.hw * 0.92f, top, zw1},
                                {-p.hw * 0.92f, top, zw1}};
        const Vec3 upper[4] = {{-p.hw * 0.92f, top + 0.06f, zw0 - 0.02f}, {p.hw * 0.92f, top + 0.06f, zw0 - 0.02f},
                               {p.hw * 0.92f, top + 0.03f, zw1}, {-p.hw * 0.92f, top + 0.03f, zw1}};
        m.Block(bottom, upper);
    }
    if (s.roofSpoiler > 0) {
        m.SetFinish(kPaint);
        m.Box({-p.hwRoof, p.yRoof - 0.01f, p.zRb - 0.14f}, {p.hwRoof, p.yRoof + s.roofSpoiler * 0.4f, p.zRb + 0.04f});
    }
    if (s.scoop > 0) {
        float z1 = p.zWs - 0.2f, z0 = z1 - 0.75f, w = 0.24f;
        float y = p.yBelt - 0.03f;
        m.SetFinish(kPaint);
        const Vec3 bottom[4] = {{-w, y - 0.04f, z0}, {w, y - 0.04f, z0}, {w, y - 0.06f, z1}, {-w, y - 0.06f, z1}};
        const Vec3 top[4] = {{-w + 0.03f, y + s.scoop, z0}, {w - 0.03f, y + s.scoop, z0}, {w - 0.05f, y + 0.01f, z1},
                             {-w + 0.05f, y + 0.01f, z1}};
        // The scoop opens towards the nose.
        m.Block(bottom, top);
        m.SetFinish(kGrille);
        FacePanel(m, -w + 0.06f, w - 0.06f, y, y + s.scoop * 0.8f, z1 + 0.002f, true);
    }
    if (s.roofRails) {
        m.SetFinish(kTrim);
        for (float x : {-p.hwRoof + 0.06f, p.hwRoof - 0.06f})
            m.Box({x - 0.025f, p.yRoof + 0.01f, p.zRb + 0.08f}, {x + 0.025f, p.yRoof + 0.06f, p.zRf - 0.05f});
    }
}
}  // namespace

engine::Vec3 WheelPosition(const CarLook& look, int wheel) {
    bool front = wheel < 2, left = wheel % 2 == 0;
    float x = look.width / 2 - kTyreWidth / 2 + 0.03f;
    // Wheels sit in from the bumpers by a little more than their own size.
    float z = look.length / 2 - look.wheelRadius * 1.7f;
    return {left ? -x : x, look.wheelRadius, front ? z : -z};
}

const CarMeshes& CarMeshesFor(const CarRecord& car, CarMeshStyle style) {
    static std::map<std::pair<int, CarMeshStyle>, CarMeshes> built;  // main thread only
    auto key = std::pair{car.number, style};
    auto it = built.find(key);
    if (it != built.end()) return it->second;

    const CarLook& look = car.look;
    const Profile p = ProfileOf(look);
    const bool full = style.detail == CarDetail::Full;
    FacetBuilder body, glass;
    LowerBody(body, p);
    NoseAndTail(body, p, look, full);
    // Traffic cars keep their windows in the body, as dark glass.
    Cabin(body, full ? glass : body, full ? kPaint : kDarkGlass, p, look, style.policeLivery);
    if (full) Interior(body, p, look);
    Arches(body, p, look);
    SideDetails(body, p, look, full, style.policeLivery);
    ClassParts(body, p, look);
    CarMeshes meshes{body.Take(), full ? glass.Take() : nullptr};
    return built.emplace(key, meshes).first->second;
}

}  // namespace fuelrun
