#pragma once
// Numbers typed on the command line and in scripts: the whole text must be the number,
// and a decimal one must be finite.
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

namespace app {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

}  // namespace app
