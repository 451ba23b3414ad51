#pragma once
// Numbers typed on the command line and in scripts: the whole text must be the number,
// and a decimal one must be finite.
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/float_text.h"

namespace app {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) r = engine::FloatFromChars(first, last, out);
    else r = std::from_chars(first, last, out);
    auto [ptr, ec] = r;
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

}  // namespace app
