#pragma once
// A dear purchase asks once before it is made ("Buy COURIER for 35 000?"), and every
// purchase made is celebrated: a chime, a short hop of the car or pulse of the bar,
// the balance counting down. Both only wrap the shop's own buy operation: the money
// test, the deduction and the saves stay exactly the shop's.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/single_instance.h"
#include "engine/ui/widget.h"

namespace fuelrun {

class PurchaseConfirmation : public engine::Component, public engine::SingleInstance<PurchaseConfirmation> {
public:
    engine::GameObject* panelConfirmPurchase = nullptr;
    engine::Text* question = nullptr;

    // A purchase of at least a third of the balance asks first. One the balance does
    // not pay goes straight to the shop, which tells the player what is missing.
    static bool Asks(std::int32_t price, std::int32_t balance);
    static std::string Question(const std::string& what, std::int32_t price);
    // 35000 as "35 000": digits in threes, as a price is read.
    static std::string GroupedDigits(std::int64_t n);

    // Buys at once, or asks first and buys on yes; `bought` runs when the shop took
    // the money (the purchase went through).
    void Request(const std::string& what, std::int32_t price, std::function<void()> buy,
                 std::function<void()> bought = {});
    // Buys without asking (a paint), still telling `bought`.
    static void BuyNow(const std::function<void()>& buy, const std::function<void()>& bought);
    void Button_ConfirmPurchase_Yes();
    void Button_ConfirmPurchase_No();

private:
    std::function<void()> pending_, pendingBought_;
};

}  // namespace fuelrun
