// The save record as JSON: the text the tool prints and the errors it gives for
// hand-edited records.
#include <gtest/gtest.h>

#include <cmath>

#include "profile/save_json.h"
#include "save_test_support.h"

namespace fuelrun::test {
namespace {

// Records are turned into text with PlayerDataToJson and text back into records with
// PlayerDataFromJson; the tests check exact fragments of the text, the record that comes back, and
// the message given when none does. Edited input starts from the writer's own output: Replace
// swaps the first match of a fragment and leaves the rest as it was. It fails the test when the
// fragment is absent, because the unedited text would otherwise be tried in place of the intended
// one.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SaveJson, WritesEveryMemberInFileOrder) {
    const std::string json = PlayerDataToJson(PlayerData::FirstStart());
    // Zero works as the start because the first name comes after "{\n  ", at offset 4, so even the
    // first position is greater.
    std::size_t last = 0;
    for (const auto& f : kPlayerDataFields) {
        // The quotes and colon keep a name from matching inside a longer one. The search starts at
        // the beginning each time, so a misplaced member fails the order check instead of seeming
        // to be missing.
        const auto at = json.find("\"" + std::string(f.name) + "\": ");
        ASSERT_NE(at, std::string::npos) << f.name;
        EXPECT_GT(at, last) << f.name;
        last = at;
    }
    // These fragments pin the layout as well as the values: the opening brace and indent, and a
    // last member with no comma before the closing brace and final newline.
    for (const char* line : {"{\n  \"money\": 5000,\n", "\"car_1_owned\": true,", "\"car_4_owned\": false,",
                             "\"car_57_CurrentColor\": \"green\",", "\"preferred_effectVolume\": -20,",
                             "\"settings_qualityLevel\": 1\n}\n"})
        EXPECT_NE(json.find(line), std::string::npos) << line;
}

TEST(SaveJson, FloatsAreTheShortestTextThatReadsBackTheSameFloat) {
    // The edges of the format: 16777216 is 2^24, after which a float can no longer hold every
    // whole number; 1e-45 is enough to name the smallest denormal, about 1.4e-45; the next is the
    // largest finite float. NaN and infinity are quoted because JSON has no number for them.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.1f, "0.1"},       {-0.0f, "-0"},           {16777216.0f, "16777216"},
        {1e-45f, "1e-45"},   {3.4028235e38f, "3.4028235e+38"},
        {-80.0f, "-80"},     {std::nanf(""), "\"NaN\""},
        {-INFINITY, "\"-Infinity\""},
    };
    for (const auto& [value, text] : cases) {
        PlayerData d = PlayerData::FirstStart();
        d.preferred_musicVolume = value;
        const std::string json = PlayerDataToJson(d);
        // The comma closes the match, so 0.1 written as 0.10000000149 would not pass.
        EXPECT_NE(json.find("\"preferred_musicVolume\": " + text + ","), std::string::npos) << text;
        const auto back = PlayerDataFromJson(json);
        ASSERT_TRUE(back.record) << back.error;
        // A NaN equals nothing, itself included, so it is only checked for being one.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(back.record->preferred_musicVolume));
        } else {
            // Compared by bits because -0.0f == 0.0f would hide a lost sign.
            EXPECT_EQ(FloatBits(back.record->preferred_musicVolume), FloatBits(value)) << text;
        }
    }
}

TEST(SaveJson, VariedRecordsRoundTrip) {
    // Taken by value, since the record may be changed below before it is written.
    for (auto [name, record] : VariedRecords()) {
        SCOPED_TRACE(name);
        // JSON keeps a NaN but not its payload; make those plain NaN.
        if (std::isnan(record.preferred_musicVolume)) record.preferred_musicVolume = std::nanf("");
        const auto back = PlayerDataFromJson(PlayerDataToJson(record));
        ASSERT_TRUE(back.record) << back.error;
        // Describe shows floats by their bits, so a NaN can match here, and a failure names the
        // member that differs.
        EXPECT_EQ(Describe(*back.record), Describe(record));
    }
}

TEST(SaveJson, StringsAreEscapedAndUnescaped) {
    // The strings start out null, which gives the edit further down a null to replace.
    PlayerData d;
    d.car_1_CurrentColor = std::string("a\"b\\c\n\t\x01\x1f", 9) + "\xC3\xA7\xF0\x9F\x9A\x97";
    // The byte FF never occurs in UTF-8. It is written as U+FFFD, bytes EF BF BD, so this string
    // cannot come back as it was and is not compared after reading.
    d.car_4_CurrentColor = "bad \xFF utf8";
    const std::string json = PlayerDataToJson(d);
    EXPECT_NE(json.find("\"car_1_CurrentColor\": \"a\\\"b\\\\c\\n\\t\\u0001\\u001f\xC3\xA7\xF0\x9F\x9A\x97\""),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"car_4_CurrentColor\": \"bad \xEF\xBF\xBD utf8\""), std::string::npos);

    // Escapes the writer never uses still read, surrogate pairs included.
    const std::string edited =
        Replace(json, "\"car_8_CurrentColor\": null", "\"car_8_CurrentColor\": \"\\u00e7\\/\\ud83d\\ude97\\b\\f\\r\"");
    const auto back = PlayerDataFromJson(edited);
    ASSERT_TRUE(back.record) << back.error;
    EXPECT_EQ(back.record->car_1_CurrentColor, d.car_1_CurrentColor);
    // The pair d83d, de97 joins as 10000 + (3D << 10) + 297 = 1F697 in hex, which is F0 9F 9A 97
    // in UTF-8.
    EXPECT_EQ(back.record->car_8_CurrentColor, "\xC3\xA7/\xF0\x9F\x9A\x97\b\f\r");
}

TEST(SaveJson, ErrorsNameTheMemberOrThePlace) {
    const std::string good = PlayerDataToJson(PlayerData::FirstStart());
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // expected in the message
    };
    const std::vector<Case> cases = {
        {"MissingMember", Replace(good, "  \"bestScore\": 0,\n", ""), "member \"bestScore\" is missing"},
        {"UnknownMember", Replace(good, "\"bestScore\"", "\"bestscore\""), "unknown member \"bestscore\""},
        {"MemberTwice", Replace(good, "\"bestScore\": 0,", "\"bestScore\": 0, \"money\": 1,"),
         "member \"money\" appears twice"},
        {"StringForInt", Replace(good, "\"money\": 5000", "\"money\": \"5000\""),
         "member \"money\" must be a whole number, not a string"},
        {"FractionForInt", Replace(good, "\"money\": 5000", "\"money\": 50.5"), "member \"money\" must be a whole number"},
        {"IntPast32Bits", Replace(good, "\"money\": 5000", "\"money\": 2147483648"),
         "from -2147483648 to 2147483647"},
        {"NumberForBool", Replace(good, "\"car_1_owned\": true", "\"car_1_owned\": 1"),
         "member \"car_1_owned\" must be true or false, not a number"},
        {"NumberForString", Replace(good, "\"car_1_CurrentColor\": \"green\"", "\"car_1_CurrentColor\": 3"),
         "member \"car_1_CurrentColor\" must be a string or null"},
        {"NullForFloat", Replace(good, "\"preferred_musicVolume\": -10", "\"preferred_musicVolume\": null"),
         "member \"preferred_musicVolume\" must be a number"},
        {"FloatOutOfRange", Replace(good, "\"preferred_musicVolume\": -10", "\"preferred_musicVolume\": 1e39"),
         "out of range for a 32-bit float"},
        {"ArrayValue", Replace(good, "\"money\": 5000", "\"money\": [5000]"), "member \"money\" must be a whole number"},
        {"MissingColon", Replace(good, "\"money\": 5000", "\"money\" 5000"), "line 2, column 11: expected ':'"},
        {"TrailingComma", Replace(good, "\"settings_qualityLevel\": 1\n", "\"settings_qualityLevel\": 1,\n"),
         "line 99, column 1: expected a member name"},
        {"UnterminatedString", "{\"money", "line 1, column 8: the text ends inside a string"},
        {"BadEscape", Replace(good, "\"green\"", "\"gr\\qeen\""), "unknown escape \\q"},
        {"LoneSurrogate", Replace(good, "\"green\"", "\"\\ud83d\""), "lone high surrogate"},
        {"RawControlCharacter", Replace(good, "\"green\"", "\"gr\teen\""), "control character"},
        {"InvalidUtf8", Replace(good, "\"green\"", "\"gr\xC3\""), "not valid UTF-8"},
        {"TextAfterTheRecord", good + "{}", "line 100, column 1: unexpected text after the record"},
        {"NotAnObject", "[1, 2]", "line 1, column 1: expected '{'"},
        {"Empty", "", "expected '{' to start the record, found the end of the text"},
        {"LeadingZero", Replace(good, "\"money\": 5000", "\"money\": 05000"), "expected ',' or '}'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = PlayerDataFromJson(c.text);
        // Even a single bad member yields no record at all, never a partly filled one.
        EXPECT_FALSE(result.record);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace fuelrun::test
