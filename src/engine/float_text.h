#pragma once
// Floating-point numbers as text, the same on every build: the shortest text that reads
// back as the same number (as std::to_chars writes it: plain or exponent form,
// whichever is shorter, plain on a tie), and a strict reader of that text (as
// std::from_chars reads it: no leading '+' or space, no hex). The browser build's
// standard library has neither, so the save tool, the settings and the command line
// all go through these.
#include <charconv>
#include <string>
#include <string_view>

namespace engine {

std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

template <typename T>
std::string FloatText(T value) {
    char buf[64];
    auto r = FloatToChars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

}  // namespace engine
