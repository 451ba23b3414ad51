#include "backends/imgui/mode_pictures.h"

#include "backends/imgui/sprite_painter.h"

namespace backends {
namespace {
struct Frame {
    ImVec2 min;
    float w, h;
    ImVec2 operator()(float x, float y) const { return {min.x + x * w, min.y + y * h}; }
};

// A car seen from above, nose to the right, in the frame's shares.
void TopDownCar(ImDrawList* dl, const Frame& P, float x, float y, float length, ImU32 paint, const engine::Color& t) {
    const float width = length * 0.48f * P.w / P.h;
    const float r = P.h * 0.02f;
    dl->AddRectFilled(P(x - length / 2, y - width / 2), P(x + length / 2, y + width / 2), paint, r);
    dl->AddRectFilled(P(x - length * 0.15f, y - width * 0.36f), P(x + length * 0.2f, y + width * 0.36f),
                      Tinted(0.16f, 0.2f, 0.28f, t), r);
}

void Sky(ImDrawList* dl, const Frame& P, ImVec2 max, float horizon, ImU32 top, ImU32 low) {
    dl->AddRectFilledMultiColor(P.min, P(1, horizon), top, top, low, low);
    (void)max;
}

void FreeRide(ImDrawList* dl, const Frame& P, ImVec2 max, const engine::Color& t) {
    const float horizon = 0.45f;
    Sky(dl, P, max, horizon, Tinted(0.35f, 0.62f, 0.95f, t), Tinted(0.75f, 0.88f, 1.0f, t));
    dl->AddCircleFilled(P(0.8f, 0.18f), P.h * 0.08f, Tinted(1.0f, 0.92f, 0.55f, t), 24);
    // Hills, then the fields the road winds through.
    dl->AddCircleFilled(P(0.2f, 0.62f), P.w * 0.32f, Tinted(0.3f, 0.58f, 0.32f, t), 40);
    dl->AddCircleFilled(P(0.75f, 0.66f), P.w * 0.36f, Tinted(0.26f, 0.52f, 0.3f, t), 40);
    dl->AddRectFilled(P(0, 0.62f), max, Tinted(0.36f, 0.66f, 0.34f, t));
    ImVec2 road[] = {P(0.5f, 0.5f), P(0.62f, 0.62f), P(0.3f, 0.78f), P(0.55f, 1.02f)};
    dl->AddBezierCubic(road[0], road[1], road[2], road[3], Tinted(0.28f, 0.28f, 0.32f, t), P.w * 0.09f, 24);
    dl->AddBezierCubic(road[0], road[1], road[2], road[3], Tinted(1, 0.85f, 0.3f, t), WholePixels(P.w * 0.008f), 24);
    TopDownCar(dl, P, 0.47f, 0.84f, 0.13f, Tinted(0.2f, 0.75f, 0.35f, t), t);
}

void Traffic(ImDrawList* dl, const Frame& P, ImVec2 max, const engine::Color& t) {
    dl->AddRectFilled(P.min, max, Tinted(0.24f, 0.5f, 0.28f, t));
    dl->AddRectFilled(P(0, 0.12f), P(1, 0.88f), Tinted(0.26f, 0.26f, 0.3f, t));
    for (float lane : {0.373f, 0.627f})
        for (int i = 0; i < 6; ++i)
            dl->AddRectFilled(P(0.02f + i * 0.18f, lane - 0.008f), P(0.11f + i * 0.18f, lane + 0.008f),
                              Tinted(0.95f, 0.95f, 0.95f, t));
    struct Car {
        float x, y;
        float r, g, b;
    };
    const Car cars[] = {{0.15f, 0.245f, 0.85f, 0.2f, 0.2f},  {0.55f, 0.245f, 0.95f, 0.85f, 0.3f},
                        {0.35f, 0.5f, 0.2f, 0.45f, 0.9f},    {0.8f, 0.5f, 0.9f, 0.9f, 0.92f},
                        {0.12f, 0.755f, 0.6f, 0.3f, 0.75f}, {0.62f, 0.755f, 0.2f, 0.75f, 0.35f}};
    for (const Car& c : cars) TopDownCar(dl, P, c.x, c.y, 0.16f, Tinted(c.r, c.g, c.b, t), t);
}

void Chase(ImDrawList* dl, const Frame& P, ImVec2 max, const engine::Color& t) {
    const float horizon = 0.4f;
    Sky(dl, P, max, horizon, Tinted(0.08f, 0.08f, 0.2f, t), Tinted(0.3f, 0.18f, 0.35f, t));
    dl->AddRectFilled(P(0, horizon), max, Tinted(0.14f, 0.14f, 0.18f, t));
    dl->AddRectFilled(P(0, 0.55f), P(1, 0.95f), Tinted(0.26f, 0.26f, 0.3f, t));
    for (int i = 0; i < 6; ++i)
        dl->AddRectFilled(P(0.02f + i * 0.18f, 0.745f), P(0.11f + i * 0.18f, 0.76f), Tinted(1, 0.82f, 0.2f, t));
    // The player ahead, the police behind with its lights flashing red and blue.
    TopDownCar(dl, P, 0.72f, 0.66f, 0.2f, Tinted(0.2f, 0.75f, 0.35f, t), t);
    TopDownCar(dl, P, 0.32f, 0.84f, 0.2f, Tinted(0.92f, 0.92f, 0.95f, t), t);
    dl->AddRectFilled(P(0.3f, 0.81f), P(0.34f, 0.87f), Tinted(0.1f, 0.15f, 0.5f, t));
    dl->AddCircleFilled(P(0.335f, 0.8f), P.h * 0.035f, Tinted(1, 0.15f, 0.15f, t), 16);
    dl->AddCircleFilled(P(0.335f, 0.88f), P.h * 0.035f, Tinted(0.2f, 0.45f, 1, t), 16);
    dl->AddCircle(P(0.335f, 0.8f), P.h * 0.08f, Tinted(1, 0.2f, 0.2f, t, 0.45f), 20, WholePixels(P.h * 0.02f));
    dl->AddCircle(P(0.335f, 0.88f), P.h * 0.08f, Tinted(0.3f, 0.5f, 1, t, 0.45f), 20, WholePixels(P.h * 0.02f));
    // Fuel ahead: what the chase is about.
    dl->AddCircleFilled(P(0.9f, 0.62f), P.h * 0.045f, Tinted(1, 0.75f, 0.15f, t), 16);
}
}  // namespace

bool IsModePicture(const std::string& name) {
    return name == "mode_free" || name == "mode_traffic" || name == "mode_chase";
}

bool DrawModePicture(ImDrawList* dl, const std::string& name, ImVec2 min, ImVec2 max, const engine::Color& tint) {
    if (!IsModePicture(name)) return false;
    Frame P{min, max.x - min.x, max.y - min.y};
    if (P.w <= 0 || P.h <= 0) return true;
    dl->PushClipRect(min, max, true);
    if (name == "mode_free") FreeRide(dl, P, max, tint);
    else if (name == "mode_traffic") Traffic(dl, P, max, tint);
    else Chase(dl, P, max, tint);
    dl->PopClipRect();
    return true;
}

}  // namespace backends
