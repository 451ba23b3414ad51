#pragma once
// The stats display's words beside its bars, for the car on show: each stat's value
// as a player reads it (the top speed in the chosen unit, the tank in litres, a word
// for acceleration and handling) and a line under the bar saying what it means, or,
// for a car not owned yet, how it compares with the best car the player owns.
#include <array>

#include "engine/component.h"
#include "engine/ui/widget.h"
#include "garage/car_table.h"
#include "platform/vehicle_settings.h"

namespace fuelrun {

class CarStatsReadout : public engine::Component {
public:
    std::array<engine::Text*, kStatCount> values{};
    std::array<engine::Text*, kStatCount> lines{};

    static constexpr engine::Color kBetter = engine::Color::Rgb(110, 220, 120);
    static constexpr engine::Color kWorse = engine::Color::Rgb(240, 110, 100);
    static constexpr engine::Color kMeaning = engine::Color::Rgb(170, 176, 188);

    void Update() override;

    // The unit the player chose for speeds (the profile's preference).
    static platform::SpeedUnit PlayerUnit(const Player& player);
};

}  // namespace fuelrun
