/*
 * On each update the shortfall is worked out from the balance and the price callback, and both the
 * button's colours and the text follow from it.
 */
#include "garage/price_tag.h"

#include "engine/game_object.h"
#include "profile/player.h"

namespace fuelrun {

// Widened before subtracting, so the difference cannot overflow: 500 against 3000 gives 2500.
std::int64_t PriceTag::Missing(std::int32_t money, std::int32_t price) {
    std::int64_t lack = static_cast<std::int64_t>(price) - money;
    return lack > 0 ? lack : 0;
}

std::string PriceTag::MissingText(std::int64_t missing) { return "NEED " + std::to_string(missing) + " MORE"; }

void PriceTag::Update() {
    Player* player = Player::Instance();
    if (!button || !player || !price) return;
    std::optional<std::int32_t> p = price();
    // No price counts as nothing missing.
    std::int64_t lack = p ? Missing(player->Money, *p) : 0;
    button->color = lack > 0 ? unaffordable : affordable;
    button->labelColor = lack > 0 ? engine::Color::Rgb(210, 200, 200) : engine::Color::White();
    if (!missing) return;
    if (lack > 0) missing->text = MissingText(lack);
    missing->gameObject().SetActive(lack > 0);
}

}  // namespace fuelrun
