#pragma once
// The profile tells the garage that the balance changed behind its back (the
// developer money key), without depending on the garage: the garage's main menu sets
// the handler while it exists.
#include <functional>

namespace fuelrun {

inline std::function<void()>& MoneyChangedHandler() {
    static std::function<void()> handler;
    return handler;
}

inline void MoneyChanged() {
    if (auto& h = MoneyChangedHandler()) h();
}

}  // namespace fuelrun
