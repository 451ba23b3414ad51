#pragma once
// The upgrade shop's rows as a player reads them: under each stat's name, what its next
// level adds ("+10 km/h"), and a bar with the stat as it is and, lighter, as the next
// level makes it; a full row keeps its "FULL" without a coin. The shop's own fields
// (markers, price texts, buttons) stay the shop's; this only adds to them.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/ui/widget.h"
#include "garage/car_table.h"

namespace fuelrun {

class UpgradeRowLooks : public engine::Component {
public:
    // Rows in the order top speed, acceleration, handling, fuel, turbo, nitro.
    static constexpr int kRows = 6;
    std::array<engine::Text*, kRows> gains{};      // "+10 km/h", "" when full
    std::array<engine::Text*, kRows> prices{};     // the shop's price texts
    std::array<engine::Image*, kRows> coins{};     // hidden beside "FULL"
    std::array<engine::Image*, kStatCount> barNow{}, barNext{};

    void Update() override;

    // What the row's next purchase adds for the car as the player has it, or "" when
    // the row is full (a stat at its top level, an extra owned).
    static std::string NextGain(const CarRecord& car, const Player& player, int row);
};

}  // namespace fuelrun
