#include "engine/ui/coin_and_amount.h"

namespace engine {

float CoinAndAmount::CoinLeft(size_t characters) const {
    if (!coin || !amount) return 0;
    const float ink = static_cast<float>(characters) * digitWidth * amount->fontSize;
    return centreX - (coin->rect.width + gap + ink) / 2;
}

void CoinAndAmount::LateUpdate() {
    if (!coin || !amount) return;
    coin->rect.x = CoinLeft(amount->text.size());
    amount->rect.x = coin->rect.x + coin->rect.width + gap;
}

}  // namespace engine
