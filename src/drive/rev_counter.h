#pragma once
// The rev counter a manual gearbox shows in the drive: a row of lamps lit with the
// revs, green to yellow to red, and a shift light that comes on when it is time to
// change up and flashes at the limiter. An automatic gearbox changes by itself and
// shows none of it.
#include <array>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/ui/widget.h"

namespace fuelrun {

struct RevReading {
    float share = 0;      // of the way from idle to the limiter, 0..1
    bool shiftUp = false;  // time to change up
    bool limiter = false;  // at the limiter: the light flashes
};

class RevCounter : public engine::Component {
public:
    static constexpr int kLamps = 10;
    // Past this share of the range the engine has given its best: change up.
    static constexpr float kShiftShare = 0.85f;
    static constexpr float kLimiterShare = 0.97f;

    std::array<engine::Image*, kLamps> lamps{};
    engine::Image* shiftLight = nullptr;
    engine::GameObject* shown = nullptr;  // the whole counter, shown with a manual gearbox

    static RevReading Read(float rpm, float idleRpm, float maxRpm);
    // The colour of lamp k lit (the last ones red).
    static engine::Color LampColour(int lamp);

    void LateUpdate() override;

private:
    float flash_ = 0;
};

}  // namespace fuelrun
