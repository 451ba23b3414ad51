#include "garage/purchase_confirmation.h"

#include <cstdlib>

#include "garage/screen_objects.h"
#include "profile/player.h"

namespace fuelrun {

bool PurchaseConfirmation::Asks(std::int32_t price, std::int32_t balance) {
    if (price <= 0 || balance < price) return false;
    return static_cast<std::int64_t>(price) * 3 >= balance;
}

std::string PurchaseConfirmation::GroupedDigits(std::int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return (n < 0 ? "-" : "") + out;
}

std::string PurchaseConfirmation::Question(const std::string& what, std::int32_t price) {
    return "Buy " + what + " for " + GroupedDigits(price) + "?";
}

void PurchaseConfirmation::Request(const std::string& what, std::int32_t price, std::function<void()> buy,
                                   std::function<void()> bought) {
    Player* player = Player::Instance();
    if (!player || !Asks(price, player->Money)) {
        BuyNow(buy, bought);
        return;
    }
    pending_ = std::move(buy);
    pendingBought_ = std::move(bought);
    if (question) question->text = Question(what, price);
    ShowObject(panelConfirmPurchase, true);
}

void PurchaseConfirmation::Button_ConfirmPurchase_Yes() {
    ShowObject(panelConfirmPurchase, false);
    std::function<void()> buy = std::move(pending_), bought = std::move(pendingBought_);
    pending_ = pendingBought_ = nullptr;
    if (buy) BuyNow(buy, bought);
}

void PurchaseConfirmation::Button_ConfirmPurchase_No() {
    ShowObject(panelConfirmPurchase, false);
    pending_ = pendingBought_ = nullptr;
}

void PurchaseConfirmation::BuyNow(const std::function<void()>& buy, const std::function<void()>& bought) {
    Player* player = Player::Instance();
    const std::int64_t before = player ? player->Money : 0;
    buy();
    player = Player::Instance();
    if (player && player->Money < before && bought) bought();
}

}  // namespace fuelrun
