#include "engine/float_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace engine {
namespace {

template <typename T>
T ReadBack(const char* text) {
    if constexpr (std::is_same_v<T, float>) return std::strtof(text, nullptr);
    else return std::strtod(text, nullptr);
}

// The shortest decimal digits that read back as v (v finite and > 0), with the decimal
// exponent of the first digit. Each precision tries the correctly rounded digits and
// their neighbours: beside a power of two the interval that reads back is lopsided, so
// the nearest digits may miss while a neighbour hits.
template <typename T>
void ShortestDigits(T v, std::string& digits, int& exponent) {
    constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
    char buf[64];
    for (int p = 1; p <= kMaxDigits; ++p) {
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(v));
        const char* e = std::strchr(buf, 'e');
        std::string d;
        for (const char* c = buf; c < e; ++c)
            if (*c != '.') d += *c;
        int exp = std::atoi(e + 1);
        if (ReadBack<T>(buf) == v) {
            digits = d;
            exponent = exp;
            return;
        }
        if (p == kMaxDigits) break;
        // Neighbours one unit in the last digit up and down, nearest first.
        unsigned long long m = std::strtoull(d.c_str(), nullptr, 10);
        T rounded = ReadBack<T>(buf);
        for (int dir : {rounded < v ? 1 : -1, rounded < v ? -1 : 1}) {
            unsigned long long n = m + static_cast<long long>(dir);
            std::string nd = std::to_string(n);
            int nexp = exp;
            if (nd.size() > d.size()) {  // 99..9 + 1
                nd.pop_back();
                ++nexp;
            } else if (nd.size() < d.size() || nd == "0") {  // 10..0 - 1 is 99..9 one place down
                nd = nd == "0" ? "9" : nd + "9";
                --nexp;
            }
            std::string text = nd.substr(0, 1) + "." + nd.substr(1) + "e" + std::to_string(nexp);
            if (ReadBack<T>(text.c_str()) == v) {
                digits = nd;
                exponent = nexp;
                return;
            }
        }
    }
    std::snprintf(buf, sizeof buf, "%.*e", kMaxDigits - 1, static_cast<double>(v));
    const char* e = std::strchr(buf, 'e');
    digits.clear();
    for (const char* c = buf; c < e; ++c)
        if (*c != '.') digits += *c;
    exponent = std::atoi(e + 1);
}

// Plain form of v, whose shortest digits are d; a whole number is written with all its
// exact digits (as the desktop library does), which takes as many places as d padded.
template <typename T>
std::string Plain(T v, const std::string& d, int exp) {
    const int n = static_cast<int>(d.size());
    if (exp < 0) return "0." + std::string(static_cast<size_t>(-exp - 1), '0') + d;
    if (exp >= n - 1) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
        return buf;
    }
    return d.substr(0, static_cast<size_t>(exp + 1)) + "." + d.substr(static_cast<size_t>(exp + 1));
}

std::string Scientific(const std::string& d, int exp) {
    std::string out = d.substr(0, 1);
    if (d.size() > 1) out += "." + d.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    return out + e;
}

template <typename T>
std::to_chars_result ToChars(char* first, char* last, T value) {
    std::string text;
    if (std::signbit(value)) text = "-";
    if (std::isnan(value)) text += "nan";
    else if (std::isinf(value)) text += "inf";
    else if (value == 0) text += "0";
    else {
        std::string digits;
        int exp = 0;
        ShortestDigits<T>(std::fabs(value), digits, exp);
        std::string plain = Plain(std::fabs(value), digits, exp), sci = Scientific(digits, exp);
        text += plain.size() <= sci.size() ? plain : sci;
    }
    if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || (*p | 0x20) != *word) return false;
    return true;
}

template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    const char* p = first;
    bool negative = p != last && *p == '-';
    if (negative) ++p;
    // Infinity and not-a-number, in any case.
    if (StartsWithNoCase(p, last, "inf")) {
        const char* end = StartsWithNoCase(p, last, "infinity") ? p + 8 : p + 3;
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {end, std::errc()};
    }
    if (StartsWithNoCase(p, last, "nan")) {
        const char* end = p + 3;
        if (end != last && *end == '(') {  // nan(chars): letters, digits and '_' up to ')'
            const char* q = end + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            if (q != last && *q == ')') end = q + 1;
        }
        value = negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
        return {end, std::errc()};
    }
    // DIGITS[.DIGITS][e[+-]DIGITS], at least one digit before the exponent.
    auto isDigit = [&](const char* q) { return q != last && *q >= '0' && *q <= '9'; };
    const char* q = p;
    int mantissaDigits = 0;
    while (isDigit(q)) ++q, ++mantissaDigits;
    if (q != last && *q == '.') {
        ++q;
        while (isDigit(q)) ++q, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return {first, std::errc::invalid_argument};
    if (q != last && (*q == 'e' || *q == 'E')) {
        const char* r = q + 1;
        if (r != last && (*r == '+' || *r == '-')) ++r;
        if (isDigit(r)) {
            while (isDigit(r)) ++r;
            q = r;
        }
    }
    std::string text(first, q);
    errno = 0;
    T v = ReadBack<T>(text.c_str());
    if (errno == ERANGE && (std::isinf(v) || v == 0)) {
        // Too large, or too small to be told from zero: out of range unless it was zero.
        bool allZero = true;
        for (const char* c = p; c < q && *c != 'e' && *c != 'E'; ++c)
            if (*c >= '1' && *c <= '9') allZero = false;
        if (!allZero) return {q, std::errc::result_out_of_range};
    }
    value = v;
    return {q, std::errc()};
}

}  // namespace

std::to_chars_result FloatToChars(char* first, char* last, float value) { return ToChars(first, last, value); }
std::to_chars_result FloatToChars(char* first, char* last, double value) { return ToChars(first, last, value); }
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return FromChars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return FromChars(first, last, value);
}

}  // namespace engine
