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

// The longest time a script line may wait or hold: an hour of game time.
inline constexpr float kLongestScriptSeconds = 3600;
// A number of seconds from 0 to an hour; huge, negative and non-finite times are refused.
inline bool ParseSeconds(const std::string& text, float& out) {
    return ParseNumber(text, out) && out >= 0 && out <= kLongestScriptSeconds;
}
inline std::string NotSeconds(const std::string& text) {
    return "'" + text + "' is not a number of seconds from 0 to 3600";
}
// Frames of 1/60 s in that many seconds, for times ParseSeconds accepted (others stop
// at the hour).
inline int FramesFor(float seconds) {
    if (!(seconds > 0)) return 0;
    return static_cast<int>(std::lround(std::fmin(seconds, kLongestScriptSeconds) / (1.0f / 60.0f)));
}

}  // namespace app
