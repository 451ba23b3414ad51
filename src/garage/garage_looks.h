#pragma once
// Small garage components that only change how the screens look, never what the
// shops do: the camera keeping the car beside the open panel, the paint shop's marks
// on the current and the previewed colour, and the not-enough-money message telling
// the amount still missing.
#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/ui/widget.h"
#include "garage/paint_colors.h"

namespace platform {
class OrbitCamera;
}

namespace fuelrun {

// On the garage camera: each car is first shown from three quarters in front, at the
// distance that makes it fill the same share of the screen's width whatever its size;
// with the upgrade shop open the car moves into the room between the stats and the
// shop, drawn back as far as it takes to fit there on this window's shape; with the
// paint shop open it rises above the colour strip.
class ShowcaseFraming : public engine::Component {
public:
    platform::OrbitCamera* orbit = nullptr;
    engine::Widget* leftOfCar = nullptr;   // the stats, beside the shop
    engine::Widget* rightOfCar = nullptr;  // the shop's backdrop
    float carSpan = 5.2f;                  // metres: the longest car seen from any side
    float paintShiftY = -50;               // canvas units, paint shop open
    float mainDistance = 6.5f;             // until a car is shown
    float threeQuarterYaw = 35, threeQuarterPitch = 12;  // degrees: in front, to the right
    float carShare = 0.36f;                // of a 16:9 screen's width (or a narrower one's), seen from there
    float mainShiftY = -34;                // canvas units: between the top panels and the footer
    float standHeight = 0.2f;              // the turntable's top, metres

    void Update() override;

    // The camera's distance at which a car of that length and width, seen from the
    // three-quarter yaw, spans `share` of a view that wide (aspect, vertical fov).
    static float FramedDistance(float length, float width, float yawDegrees, float share, float aspect,
                                float fovDegrees);

private:
    int shownCar_ = 0;
};

// On the paint shop: a ring round the colour on the car now (what APPLY would buy) and
// a "CURRENT" tag over the colour the car is bought in.
class PaintShopMarks : public engine::Component {
public:
    std::array<engine::Button*, kPaintColorCount> swatches{};
    engine::Image* previewRing = nullptr;
    engine::GameObject* currentTag = nullptr;  // its widgets are moved over the swatch
    float ringWidth = 6;

    void Update() override;
};

// On the not-enough-money panel: the amount missing for what was pressed (the car on
// show, or a paint when the paint shop is open).
class NotEnoughMoneyMessage : public engine::Component {
public:
    engine::Text* message = nullptr;
    void OnEnable() override;
    static std::string TextFor(long long missing);
};

// On the advert reward's panel: the money display behind it shows the balance the
// reward makes as soon as the panel opens; OK then pays exactly that.
class RewardBalancePreview : public engine::Component {
public:
    void OnEnable() override;
    // The balance after the reward, held at the money's limit.
    static std::int32_t After(std::int32_t money, std::int32_t reward);
};

// On the handling choice's "as last time" card: which preset that is, read when the
// choice opens (the preset stays set across drives and garage visits).
class LastHandlingLine : public engine::Component {
public:
    engine::Text* line = nullptr;
    void OnEnable() override;
    static std::string TextFor(int preset);
};

}  // namespace fuelrun
