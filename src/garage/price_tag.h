#pragma once
// A buy button that shows whether the balance pays for it: while it does not, the
// button turns dull and a text beside it tells how much is still missing. It only
// looks; what a press does is the shop's own rule (the not-enough-money panel for a
// car or a paint, nothing for an upgrade).
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/ui/widget.h"

namespace fuelrun {

class PriceTag : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::Text* missing = nullptr;  // "NEED 2500 MORE"; hidden while the balance pays
    // The price a press would charge now, or nothing when none applies (a full row,
    // the car's own colour).
    std::function<std::optional<std::int32_t>()> price;
    engine::Color affordable = engine::Color::Rgb(38, 160, 74);
    engine::Color unaffordable = engine::Color::Rgb(92, 70, 70, 0.92f);

    void Update() override;
    // The amount the balance lacks for the price (0 when it pays).
    static std::int64_t Missing(std::int32_t money, std::int32_t price);
    static std::string MissingText(std::int64_t missing);
};

}  // namespace fuelrun
