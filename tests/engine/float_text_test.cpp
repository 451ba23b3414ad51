// Numbers as text: the game's own formatter and reader give what the desktop's standard
// library gives, so a save tool, settings file or command line reads the same everywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/float_text.h"

using engine::FloatFromChars;
using engine::FloatText;

namespace {

template <typename T, typename Bits>
T FromBits(Bits b) {
    T v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// Written by the desktop build's std::to_chars; the browser build has to match them.
struct Written {
    float value;
    const char* text;
};
const Written kWritten[] = {
    {0.0f, "0"},          {-0.0f, "-0"},        {1.0f, "1"},
    {-2.5f, "-2.5"},      {0.1f, "0.1"},        {1.0f / 3.0f, "0.33333334"},
    {100000.0f, "1e+05"}, {123456.0f, "123456"}, {1234567.0f, "1234567"},
    {0.0001f, "1e-04"},  {0.00001f, "1e-05"},  {0.00012f, "0.00012"},
    {1e20f, "1e+20"},     {-80.0f, "-80"},      {std::numeric_limits<float>::max(), "3.4028235e+38"},
    {std::numeric_limits<float>::denorm_min(), "1e-45"}, {std::numeric_limits<float>::min(), "1.1754944e-38"},
    {16777216.0f, "16777216"}, {8.589974e9f, "8589973504"}, {std::ldexp(1.0f, 90), "1.2379401e+27"},
};

TEST(FloatText, WritesWhatTheDesktopLibraryWrites) {
    for (const auto& w : kWritten) EXPECT_EQ(FloatText(w.value), w.text) << w.text;
    EXPECT_EQ(FloatText(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(FloatText(-std::numeric_limits<float>::infinity()), "-inf");
    EXPECT_EQ(FloatText(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(FloatText(0.1), "0.1");
    EXPECT_EQ(FloatText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(FloatText(1e300), "1e+300");
}

// Every text written reads back as the very same number, across all kinds of floats.
TEST(FloatText, EveryWrittenNumberReadsBackTheSame) {
    std::mt19937 rng(12);
    for (int i = 0; i < 60000; ++i) {
        float v = FromBits<float>(static_cast<std::uint32_t>(rng()));
        if (!std::isfinite(v)) continue;
        std::string text = FloatText(v);
        float back = 0;
        auto r = FloatFromChars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(r.ec, std::errc()) << text;
        ASSERT_EQ(r.ptr, text.data() + text.size()) << text;
        ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
    }
}

#if defined(__cpp_lib_to_chars)
// Where the standard library has its own, the two agree digit for digit.
TEST(FloatText, MatchesStandardLibraryOnRandomNumbers) {
    std::mt19937_64 rng(7);
    char buf[64];
    for (int i = 0; i < 60000; ++i) {
        float f = FromBits<float>(static_cast<std::uint32_t>(rng()));
        auto r = std::to_chars(buf, buf + sizeof buf, f);
        if (std::isnan(f)) continue;  // the sign a NaN gets printed with is the library's own business
        ASSERT_EQ(FloatText(f), std::string(buf, r.ptr));
        double d = FromBits<double>(rng());
        if (std::isnan(d)) continue;
        r = std::to_chars(buf, buf + sizeof buf, d);
        ASSERT_EQ(FloatText(d), std::string(buf, r.ptr));
    }
}
#endif

struct Read {
    const char* text;
    int consumed;  // characters taken; -1: refused, nothing taken
    std::errc ec;
    float value;
};
const float kInf = std::numeric_limits<float>::infinity();
const Read kRead[] = {
    {"1.5", 3, std::errc(), 1.5f},
    {"-0.25", 5, std::errc(), -0.25f},
    {".5", 2, std::errc(), 0.5f},
    {"5.", 2, std::errc(), 5.0f},
    {"1e3", 3, std::errc(), 1000.0f},
    {"1E-2", 4, std::errc(), 0.01f},
    {"2e", 1, std::errc(), 2.0f},        // a bare exponent mark is not part of the number
    {"2e+", 1, std::errc(), 2.0f},
    {"0x10", 1, std::errc(), 0.0f},      // no hexadecimal
    {"7 ", 1, std::errc(), 7.0f},
    {"inf", 3, std::errc(), kInf},
    {"-Infinity", 9, std::errc(), -kInf},
    {"infinit", 3, std::errc(), kInf},
    {"1e40", 4, std::errc::result_out_of_range, 0.0f},
    {"-1e40", 5, std::errc::result_out_of_range, 0.0f},
    {"1e-50", 5, std::errc::result_out_of_range, 0.0f},
    {"0e-50", 5, std::errc(), 0.0f},
    {"1e-45", 5, std::errc(), std::numeric_limits<float>::denorm_min()},
    {"+1", -1, std::errc::invalid_argument, 0.0f},
    {" 1", -1, std::errc::invalid_argument, 0.0f},
    {".", -1, std::errc::invalid_argument, 0.0f},
    {"-", -1, std::errc::invalid_argument, 0.0f},
    {"", -1, std::errc::invalid_argument, 0.0f},
    {"e5", -1, std::errc::invalid_argument, 0.0f},
};

TEST(FloatText, ReadsOnlyPlainNumbersAndTellsWhereTheyEnd) {
    for (const auto& c : kRead) {
        const char* end = c.text + std::strlen(c.text);
        float v = 0;
        auto r = FloatFromChars(c.text, end, v);
        EXPECT_EQ(r.ec, c.ec) << c.text;
        EXPECT_EQ(r.ptr - c.text, c.consumed < 0 ? 0 : c.consumed) << c.text;
        if (c.ec == std::errc()) EXPECT_EQ(v, c.value) << c.text;
        else EXPECT_EQ(v, 0.0f) << c.text << " leaves the number alone";
#if defined(__cpp_lib_to_chars)
        float s = 0;
        auto sr = std::from_chars(c.text, end, s);
        EXPECT_EQ(sr.ec, c.ec) << c.text << " (standard library)";
        EXPECT_EQ(sr.ptr, r.ptr) << c.text << " (standard library)";
#endif
    }
    float nan = 0;
    const char* text = "nan(x1)";
    auto r = FloatFromChars(text, text + 7, nan);
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_EQ(r.ptr, text + 7);
}

}  // namespace
