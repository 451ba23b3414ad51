// The save file's bytes: what the writer produces, what the reader accepts, and
// that damaged files give no record.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "profile/nrbf_reader.h"
#include "profile/nrbf_writer.h"
#include "save_test_support.h"

namespace fuelrun::test {
namespace {

// Where the records of a game-written save start: header 17 bytes, library 76,
// class 2151, then the member values.
constexpr std::size_t kLibraryAt = 17;
// 17 + 76 = 93.
constexpr std::size_t kClassAt = kLibraryAt + 76;
// Skips the record type byte and the four-byte object id, 93 + 1 + 4 = 98. This is the name's
// length prefix, not its first letter.
constexpr std::size_t kClassNameAt = kClassAt + 1 + 4;
// 93 + 2151 = 2244. The offset holds for whatever values are stored, because the class record
// carries only names, types and ids. It does not hold for a file with another library name or
// member list.
constexpr std::size_t kValuesAt = kClassAt + 2151;
// The first string member follows 3 ints and 11 bools.
constexpr std::size_t kColoursAt = kValuesAt + 3 * 4 + 11;

PlayerDataResult Decode(const Bytes& bytes) { return DecodeSaveFile(bytes); }

// Compares against a stored file first, then checks single regions by hand, so that a mismatch can
// be narrowed down to a record.
TEST(SaveFileWriter, FirstStartIsTheFileTheDotNetSerialiserWrites) {
    const Bytes bytes = EncodeSaveFile(PlayerData::FirstStart());
    ASSERT_EQ(bytes.size(), 2551u);
    EXPECT_EQ(bytes, ReadBytes(FixturePath("dotnet_first_start.bin")));

    // Little-endian throughout: type byte 0, root id 1, header id -1, version 1.0, which makes 17
    // bytes. Then comes the library record's type 0x0C, its id 2 and the name length 0x46 = 70, so
    // that record takes 1 + 4 + 1 + 70 = 76 bytes.
    const Bytes prefix{0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x46};
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + prefix.size()), prefix);
    // The last four values and the end record: int 1, float -20 (0xC1A00000), float -10
    // (0xC1200000), int 1, then type byte 0x0B.
    const Bytes suffix{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0xC1, 0x00,
                       0x00, 0x20, 0xC1, 0x01, 0x00, 0x00, 0x00, 0x0B};
    EXPECT_EQ(Bytes(bytes.end() - suffix.size(), bytes.end()), suffix);

    // Record boundaries: library, class record (ending in its library id), values.
    EXPECT_EQ(bytes[kLibraryAt], 0x0C);
    EXPECT_EQ(bytes[kClassAt], 0x05);
    // The class record closes with the id of the library it belongs to, so these four bytes sit
    // directly before the first value.
    EXPECT_EQ(Bytes(bytes.begin() + kValuesAt - 4, bytes.begin() + kValuesAt), (Bytes{2, 0, 0, 0}));
    // 0x1388 is 5000, the starting money, which is the first member.
    EXPECT_EQ(Bytes(bytes.begin() + kValuesAt, bytes.begin() + kValuesAt + 4), (Bytes{0x88, 0x13, 0, 0}));
    // 2551 - 2244 = 307: the member values and the single byte of the end record.
    EXPECT_EQ(bytes.size() - kValuesAt, 306u + 1u);

    // One string record for car 1's "green", then ten references to it.
    Bytes colours = StringRecord(3, "green");
    // Ids 1 and 2 are taken by the root object and the library, so the first text gets 3. The
    // repeats all point back to it and use five bytes each in place of eleven.
    for (int i = 0; i < 10; ++i) {
        const Bytes ref = Reference(3);
        colours.insert(colours.end(), ref.begin(), ref.end());
    }
    EXPECT_EQ(Bytes(bytes.begin() + kColoursAt, bytes.begin() + kColoursAt + colours.size()), colours);
}

// Reads the eleven colour members of a game-written save as S<id>, R<id> or N.
std::vector<std::string> ColourRecords(const Bytes& file) {
    std::vector<std::string> out;
    // Valid only while three ints and eleven bools come before the colours and the library name
    // keeps its length.
    std::size_t p = kColoursAt;
    // Reads the four-byte id after the type byte at the current p. memcpy is used because the id
    // can lie at an unaligned address.
    const auto id = [&] {
        std::int32_t v;
        std::memcpy(&v, &file[p + 1], 4);
        return std::to_string(v);
    };
    // The size check ends the walk early on a short file. The list then has fewer than eleven
    // entries and fails the caller's comparison.
    for (int i = 0; i < 11 && p < file.size(); ++i) {
        // Type 10 is a null and has no further bytes.
        if (file[p] == 10) {
            out.push_back("N");
            p += 1;
        } else if (file[p] == 9) {
            // Type 9 is a reference: the type byte and the id, five bytes.
            out.push_back("R" + id());
            p += 5;
        } else {
            // Anything else is taken for a string record: type byte, four-byte id, one length
            // byte, text. "green" moves p on by 5 + 1 + 5 = 11.
            out.push_back("S" + id());
            p += 5 + 1 + file[p + 5];  // texts here are shorter than 128 bytes
        }
    }
    return out;
}

// An id is used up whenever a text differs from the last non-null text, even if only a reference
// is written. With green, red, green, blue the ids run 3, 4, then 5 is spent on the reference to
// 3, so blue becomes 6. With red, green, red, red, green, blue the second red of the pair costs
// nothing, the two changes back spend 5 and 6, and blue becomes 7.
TEST(SaveFileWriter, StringIdsFollowTheSerialiserRule) {
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> colours;  // the first ones; the rest stay "green"
        // One entry for each of the eleven colours, in file order and in the notation of
        // ColourRecords.
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"RepeatOfAnEarlierTextSkipsAnId",
         {"green", "red", "green", "blue"},
         {"S3", "S4", "R3", "S6", "R3", "R3", "R3", "R3", "R3", "R3", "R3"}},
        {"NullsNeitherCountNorBreakARun",
         {std::nullopt, "red", std::nullopt, "red", "green"},
         {"N", "S3", "N", "R3", "S4", "R4", "R4", "R4", "R4", "R4", "R4"}},
        {"RunsOfTheSameTextCostNoId",
         {"red", "green", "red", "red", "green", "blue"},
         {"S3", "S4", "R3", "R3", "R4", "S7", "R4", "R4", "R4", "R4", "R4"}},
        {"AllNull",
         std::vector<std::optional<std::string>>(11, std::nullopt),
         std::vector<std::string>(11, "N")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData d = PlayerData::FirstStart();
        // Counts string members only, so the n-th colour of the case goes to the n-th string field
        // of the table. When the case's list runs out, the remaining fields keep "green".
        int i = 0;
        for (const auto& f : kPlayerDataFields)
            if (f.kind == FieldKind::String && i < static_cast<int>(c.colours.size())) d.*f.asString = c.colours[i++];
        // Members after the run: "green" again, which is a reference or a new record.
        const Bytes bytes = EncodeSaveFile(d);
        EXPECT_EQ(ColourRecords(bytes), c.expected);
        // Skipped ids leave gaps in the numbering, and the reader has to accept them.
        const auto back = Decode(bytes);
        ASSERT_TRUE(back.record) << back.error;
        EXPECT_EQ(Describe(*back.record), Describe(d));
    }
}

TEST(SaveFileRoundTrip, VariedRecordsReadBackExactly) {
    for (const auto& [name, record] : VariedRecords()) {
        SCOPED_TRACE(name);
        const Bytes bytes = EncodeSaveFile(record);
        const auto back = Decode(bytes);
        ASSERT_TRUE(back.record) << back.error;
        EXPECT_EQ(Describe(*back.record), Describe(record));
        // Encoding the decoded record again must give the same bytes, so the string ids may depend
        // only on the values and not on where the record came from.
        EXPECT_EQ(EncodeSaveFile(*back.record), bytes);

        // The same file with the class name's length as two bytes (0x8A 0x00), which
        // .NET reads too: the reader then parses the member list in full instead of
        // recognising the game's own.
        Bytes longer = bytes;
        // Makes sure the offset really is the length prefix of the ten-letter name. Otherwise the
        // patch below would damage some other byte.
        ASSERT_EQ(longer[kClassNameAt], 10);
        // Each prefix byte carries seven bits, lowest first, and its high bit announces another
        // byte. 0x8A gives 10 and says go on; the 0x00 after it adds nothing, so the length is
        // still 10.
        longer[kClassNameAt] = 0x8A;
        // Everything after the prefix moves up by one byte, so the offsets defined above no longer
        // fit this copy.
        longer.insert(longer.begin() + kClassNameAt + 1, 0x00);
        const auto parsed = Decode(longer);
        ASSERT_TRUE(parsed.record) << parsed.error;
        EXPECT_EQ(Describe(*parsed.record), Describe(record));
    }
}

// The expected records are written out by hand here, so the reader is checked without help from
// this program's own writer.
TEST(SaveFileReader, LoadsFilesTheDotNetSerialiserWrote) {
    PlayerData painted = PlayerData::FirstStart();
    painted.money = std::numeric_limits<std::int32_t>::min();
    painted.currentCar = 7;
    painted.bestScore = std::numeric_limits<std::int32_t>::max();
    painted.car_4_owned = painted.car_57_owned = painted.car_57_Upgrade_Turbo = painted.car_1_Upgrade_Nos = true;
    painted.car_1_CurrentColor = "green";
    painted.car_4_CurrentColor = "red";
    painted.car_8_CurrentColor = "green";  // a reference to id 3 after id 5 was skipped
    painted.car_9_CurrentColor = "blue";
    // A null colour is a value of its own and must come back as nullopt, not as the first-start
    // "green".
    painted.car_10_CurrentColor = std::nullopt;
    painted.car_11_CurrentColor = "green";  // another string object with the same text
    // Contains two-byte and four-byte UTF-8 sequences: 11 characters in 16 bytes. The length
    // prefix counts bytes, so a reader counting characters would stop too early.
    painted.car_21_CurrentColor = "\xC3\xA7ok g\xC3\xBCzel \xF0\x9F\x9A\x97";
    painted.car_23_CurrentColor = "";
    painted.car_29_CurrentColor = painted.car_21_CurrentColor;
    painted.car_46_CurrentColor = std::nullopt;
    // Lengths above 127 need a two-byte prefix. 200 is 72 + 1 * 128, stored as 0xC8 0x01.
    painted.car_57_CurrentColor = std::string(200, 'x');
    painted.car_29_Upgrade_Fuel = -1;
    painted.preferred_effectVolume = -0.0f;
    // A NaN is unequal to itself, and the -0.0f above equals 0.0f, so comparing these two volumes
    // as floats could not confirm them.
    painted.preferred_musicVolume = FloatFromBits(0xFFC00000);  // .NET's float.NaN
    painted.settings_qualityLevel = 2;

    // Another assembly, members reversed with extras of every primitive type and
    // strings in between, bestScore and car_57_CurrentColor left out.
    PlayerData reordered;
    reordered.money = 123456;
    reordered.currentCar = 3;
    reordered.car_9_owned = true;
    reordered.car_1_CurrentColor = "red";
    reordered.car_4_CurrentColor = "chrome";
    reordered.car_8_CurrentColor = "red";
    reordered.car_9_Upgrade_Speed = 230;
    reordered.car_1_Upgrade_Turbo = true;
    reordered.preferred_unit = 1;
    reordered.preferred_effectVolume = -80.0f;
    reordered.preferred_musicVolume = 0.25f;
    reordered.settings_qualityLevel = 0;
    // These two members are absent from the file, so the reader has to supply the first-start
    // values for them.
    reordered.bestScore = PlayerData::FirstStart().bestScore;
    reordered.car_57_CurrentColor = PlayerData::FirstStart().car_57_CurrentColor;

    const std::vector<NamedRecord> cases = {
        {"dotnet_first_start.bin", PlayerData::FirstStart()},
        {"dotnet_painted.bin", painted},
        {"dotnet_shuffled_extra_missing.bin", reordered},
    };
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file);
        const auto result = Decode(ReadBytes(FixturePath(file)));
        ASSERT_TRUE(result.record) << result.error;
        EXPECT_EQ(Describe(*result.record), Describe(expected));
    }
}

// Ties the stored seed to the builder. If the output of ManyStrings changes, the seed file has to
// be written again to match.
TEST(SaveFileReader, TheFuzzerSeedHoldsMoreThanSixteenStrings) {
    const auto seed = std::filesystem::path(FUELRUN_SOURCE_DIR) / "fuzz/corpus/save_reader/many_strings.korvsv";
    EXPECT_EQ(ReadBytes(seed), ManyStrings().Build());
}

TEST(SaveFileReader, AcceptsWhatTheLayoutAllows) {
    // Three members differ from a first start, so a value that was read can be told from one that
    // was filled in. For example, 777 is read from the file, while 5000 would be the fallback.
    PlayerData base = PlayerData::FirstStart();
    base.money = 777;
    base.car_4_CurrentColor = "red";
    base.preferred_musicVolume = -3.5f;

    struct Case {
        const char* name;
        // Edits the layout before it is turned into bytes, so a case can describe a changed file
        // without counting offsets.
        std::function<void(SaveLayout&)> change;
        std::function<void(PlayerData&)> expect;  // applied to base
    };
    const std::vector<Case> cases = {
        {"StringIdsFromAThousand", [&](SaveLayout& l) { l = SaveLayout::Of(base, 1000); }, nullptr},
        {"AnyLibraryName",
         [](SaveLayout& l) { l.libraryName = "SaveLab, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null"; },
         nullptr},
        {"RootAndLibraryIdsOtherThanOneAndTwo",
         [](SaveLayout& l) {
             // Each id is stored in two places, and both must change together. A lone change on
             // either side is an error, as RejectsDamagedFiles checks.
             l.rootId = l.classId = 40;
             l.libraryId = l.classLibraryId = 41;
         },
         nullptr},
        {"MembersInReverseOrder", [](SaveLayout& l) { std::reverse(l.members.begin(), l.members.end()); }, nullptr},
        {"ExtraMembersOfEveryTypeAreSkipped",
         [](SaveLayout& l) {
             // In the game's member order the colours are members 14 to 24, so index 20 puts the
             // extras in the middle of them. If one extra is skipped with the wrong size, the
             // colours after it are misread.
             const auto at = l.members.begin() + 20;
             // Each entry is a name, the member type (0 primitive, 1 string), the primitive type
             // code and the value bytes. Not all sizes are fixed: a Char takes as many bytes as
             // its UTF-8 form, here one and three, and a Decimal is text behind a length, here 4
             // for "12.5".
             std::vector<FileMember> extras = {
                 {"xBool", 0, 1, {1}},
                 {"xByte", 0, 2, {0xFF}},
                 {"xChar1", 0, 3, {'A'}},
                 {"xChar3", 0, 3, {0xE2, 0x82, 0xAC}},
                 {"xDecimal", 0, 5, {4, '1', '2', '.', '5'}},
                 {"xDouble", 0, 6, Bytes(8, 0x40)},
                 {"xInt16", 0, 7, {1, 2}},
                 {"xInt32", 0, 8, Int32Value(-1)},
                 {"xInt64", 0, 9, Bytes(8, 0xFF)},
                 {"xSByte", 0, 10, {0x80}},
                 {"xSingle", 0, 11, Int32Value(0x3F800000)},
                 {"xTimeSpan", 0, 12, Bytes(8, 1)},
                 {"xDateTime", 0, 13, Bytes(8, 2)},
                 {"xUInt16", 0, 14, {3, 4}},
                 {"xUInt32", 0, 15, Int32Value(5)},
                 {"xUInt64", 0, 16, Bytes(8, 6)},
                 {"xString", 1, 0, StringRecord(500, "purple")},
                 {"xNullString", 1, 0, kNullValue},
             };
             l.members.insert(at, extras.begin(), extras.end());
         },
         nullptr},
        {"MissingMembersTakeFirstStartValues",
         [](SaveLayout& l) {
             l.Remove("money");
             l.Remove("car_4_CurrentColor");
             l.Remove("preferred_musicVolume");
         },
         [](PlayerData& d) {
             // Back to the first-start figures, although base holds 777, "red" and -3.5.
             d.money = 5000;
             d.car_4_CurrentColor = "green";
             d.preferred_musicVolume = -10.0f;
         }},
        {"ReferenceToAnExtraMembersString",
         [](SaveLayout& l) {
             // The reader ignores this member but must still remember its string under id 900,
             // because car_1 refers to it. It goes to the front since a reference may only name a
             // string that came earlier.
             l.members.insert(l.members.begin(), FileMember{"nickname", 1, 0, StringRecord(900, "yellow")});
             l.Member("car_1_CurrentColor").value = Reference(900);
         },
         [](PlayerData& d) { d.car_1_CurrentColor = "yellow"; }},
        {"MoreThanSixteenDistinctStrings", [](SaveLayout& l) { AddTwelveExtraStrings(l); },
         [](PlayerData& d) { d.car_57_CurrentColor = "extra 11"; }},
        {"ReferencesInsteadOfRepeatedRecords",
         [](SaveLayout& l) { l.Member("car_57_CurrentColor").value = Reference(4); },
         [](PlayerData& d) { d.car_57_CurrentColor = "red"; }},
        {"BytesAfterTheEndRecordAreIgnored", [](SaveLayout& l) { l.end = {11, 0xDE, 0xAD}; }, nullptr},
        {"AnyNonZeroBooleanIsTrue",
         [](SaveLayout& l) { l.Member("car_8_owned").value = {2}; },
         [](PlayerData& d) { d.car_8_owned = true; }},
        {"MalformedUtf8BecomesReplacementCharacters",
         [](SaveLayout& l) { l.Member("car_9_CurrentColor").value = StringRecord(700, "r\xFF\xC3"); },
         [](PlayerData& d) { d.car_9_CurrentColor = "r\xEF\xBF\xBD\xEF\xBF\xBD"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for every case, so one case's edits cannot reach the next.
        SaveLayout layout = SaveLayout::Of(base);
        c.change(layout);
        PlayerData expected = base;
        // A case without this function expects base unchanged. Calling an empty std::function
        // would throw.
        if (c.expect) c.expect(expected);
        const auto result = Decode(layout.Build());
        ASSERT_TRUE(result.record) << result.error;
        EXPECT_EQ(Describe(*result.record), Describe(expected));
    }
}

TEST(SaveFileReader, RejectsDamagedFiles) {
    struct Case {
        const char* name;
        std::function<void(SaveLayout&)> change;
        // For damage to single bytes, such as an overlong length prefix, made after the layout has
        // been built.
        std::function<void(Bytes&)> patch;  // applied to the built bytes, may be null
        // Ties a refusal to its intended cause. Without it, a case could pass because the file
        // broke somewhere else.
        const char* reason;                 // expected in the error
    };
    // Swaps one byte for several, so the file grows. Both arguments are captured by copy because
    // the patch runs later, in the loop below, when the originals are gone.
    const auto replaceByte = [](std::size_t at, Bytes with) {
        return [at, with](Bytes& b) {
            b.erase(b.begin() + at);
            b.insert(b.begin() + at, with.begin(), with.end());
        };
    };
    const auto none = [](SaveLayout&) {};
    // The length prefix cases probe three separate limits. The six-byte form still adds up to 10
    // and is refused for its size alone. Four 0xFF and 0x0F give 2^32 - 1, too large for a signed
    // 32-bit length. Four 0xFF and 0x07 give 2^31 - 1, which fits the type but runs past the end
    // of the file.
    const std::vector<Case> cases = {
        {"Empty", none, [](Bytes& b) { b.clear(); }, "ends inside the stream header"},
        {"NotAStreamHeader", [](SaveLayout& l) { l.headerRecord = 1; }, nullptr, "expected the stream header"},
        {"OtherFormatVersion", [](SaveLayout& l) { l.major = 2; }, nullptr, "format version 2.0"},
        {"RootIdNotPositive", [](SaveLayout& l) { l.rootId = l.classId = 0; }, nullptr, "root id 0"},
        {"NoLibraryRecord", [](SaveLayout& l) { l.libraryRecord = 5; }, nullptr, "expected the library record"},
        {"SystemClassRecord", [](SaveLayout& l) { l.classRecord = 4; }, nullptr, "expected the class record"},
        {"RootIdNamesNoClassRecord", [](SaveLayout& l) { l.classId = 7; }, nullptr, "the root object is 1"},
        {"LibraryReusesTheRootId",
         [](SaveLayout& l) { l.libraryId = l.classLibraryId = 1; },
         nullptr,
         "reuses object id 1"},
        {"WrongClassName", [](SaveLayout& l) { l.className = "PlayerSettings"; }, nullptr, "not a PlayerData"},
        {"ClassInANamespace", [](SaveLayout& l) { l.className = "Game.PlayerData"; }, nullptr, "not a PlayerData"},
        {"ClassNamesAnotherLibrary", [](SaveLayout& l) { l.classLibraryId = 3; }, nullptr, "names library 3"},
        {"MemberCountHuge", [](SaveLayout& l) { l.memberCount = 0x7FFFFFFF; }, nullptr, "does not fit"},
        {"MemberCountNegative", [](SaveLayout& l) { l.memberCount = -1; }, nullptr, "does not fit"},
        {"MemberCountOneTooMany", [](SaveLayout& l) { l.memberCount = 98; }, nullptr, ""},
        {"LengthPrefixOfSixBytes",
         none,
         replaceByte(kClassNameAt, {0x8A, 0x80, 0x80, 0x80, 0x80, 0x00}),
         "more than 5 bytes"},
        {"LengthPrefixPast2To31", none, replaceByte(kClassNameAt, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), "past 2^31"},
        {"LengthPrefixPastTheEnd",
         none,
         replaceByte(kClassNameAt, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}),
         "ends inside"},
        {"StringLengthPastTheEnd",
         [](SaveLayout& l) { l.Member("car_57_CurrentColor").value = {6, 50, 0, 0, 0, 0xFF, 0x7F, 'r', 'e', 'd'}; },
         nullptr,
         "ends inside"},
        {"DuplicateStringIds",
         [](SaveLayout& l) { l.Member("car_4_CurrentColor").value = StringRecord(3, "red"); },
         nullptr,
         "reuses object id 3"},
        {"StringReusesTheLibraryId",
         [](SaveLayout& l) { l.Member("car_1_CurrentColor").value = StringRecord(2, "red"); },
         nullptr,
         "reuses object id 2"},
        {"StringIdNegative",
         [](SaveLayout& l) { l.Member("car_1_CurrentColor").value = StringRecord(-5, "red"); },
         nullptr,
         "not a positive id"},
        {"DanglingReference",
         [](SaveLayout& l) { l.Member("car_4_CurrentColor").value = Reference(99); },
         nullptr,
         "no earlier string"},
        {"ForwardReference",
         [](SaveLayout& l) { l.Member("car_1_CurrentColor").value = Reference(4); },
         nullptr,
         "no earlier string"},
        {"ReferenceToTheRecordItself",
         [](SaveLayout& l) { l.Member("car_4_CurrentColor").value = Reference(1); },
         nullptr,
         "not a string"},
        {"ReferenceToTheLibrary",
         [](SaveLayout& l) { l.Member("car_4_CurrentColor").value = Reference(2); },
         nullptr,
         "not a string"},
        {"StringMemberHoldsAClassRecord",
         [](SaveLayout& l) { l.Member("car_1_CurrentColor").value = {5, 1, 0, 0, 0}; },
         nullptr,
         "not a string, a reference or null"},
        {"StringMemberHoldsNullMultiple",
         [](SaveLayout& l) { l.Member("car_1_CurrentColor").value = {13, 2}; },
         nullptr,
         "not a string, a reference or null"},
        {"KnownMemberOfAnotherType",
         [](SaveLayout& l) {
             // Type code and value change together, Int64 with eight bytes, so the rest of the
             // file still lines up and the type is the only thing wrong.
             l.Member("money").primitive = 9;
             l.Member("money").value = Bytes(8, 0);
         },
         nullptr,
         "'money' is stored as Int64"},
        {"StringMemberStoredAsPrimitive",
         [](SaveLayout& l) {
             // Replaces the complete member, so its declared type and its bytes agree with each
             // other and conflict only with the field in PlayerData.
             l.Member("car_1_CurrentColor") = {"car_1_CurrentColor", 0, 8, Int32Value(1)};
         },
         nullptr,
         "keeps it as String"},
        {"MemberOfObjectType",
         [](SaveLayout& l) { l.members.push_back({"garage", 2, 0, kNullValue}); },
         nullptr,
         "member type 2"},
        {"PrimitiveCodeNull",
         [](SaveLayout& l) { l.members.push_back({"nothing", 0, 17, {}}); },
         nullptr,
         "primitive type code 17"},
        {"PrimitiveCodeUnused",
         [](SaveLayout& l) { l.members.push_back({"nothing", 0, 4, {}}); },
         nullptr,
         "primitive type code 4"},
        {"MemberTwice",
         [](SaveLayout& l) { l.members.push_back({"money", 0, 8, Int32Value(1)}); },
         nullptr,
         "'money' appears twice"},
        {"MalformedChar",
         [](SaveLayout& l) { l.members.push_back({"initial", 0, 3, {0xFF}}); },
         nullptr,
         "malformed Char"},
        {"NoEndRecord", [](SaveLayout& l) { l.end.clear(); }, nullptr, "ends inside the end record"},
        {"WrongEndRecord", [](SaveLayout& l) { l.end = {0}; }, nullptr, "expected the end record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a complete first-start file, so the case's own change is the only damage.
        SaveLayout layout = SaveLayout::Of(PlayerData::FirstStart());
        c.change(layout);
        Bytes bytes = layout.Build();
        // Must follow Build, since patches work on offsets in the finished bytes.
        if (c.patch) c.patch(bytes);
        const auto result = Decode(bytes);
        EXPECT_FALSE(result.record);
        EXPECT_NE(result.error, "");
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

// Cuts each file at every possible length, from empty to one byte short, where only the end record
// is missing. For the 2551-byte file that makes 2551 cuts, and each must give an error text and no
// record.
TEST(SaveFileReader, RejectsEveryTruncation) {
    for (const char* file : {"dotnet_first_start.bin", "dotnet_painted.bin"}) {
        const Bytes full = ReadBytes(FixturePath(file));
        // The uncut file has to load first. If it did not, every shorter one would be refused as
        // well and the loop would prove nothing.
        ASSERT_TRUE(Decode(full).record) << file;
        for (std::size_t n = 0; n < full.size(); ++n) {
            const auto result = Decode(Bytes(full.begin(), full.begin() + n));
            ASSERT_FALSE(result.record) << file << " cut to " << n << " bytes";
            ASSERT_NE(result.error, "") << file << " cut to " << n << " bytes";
        }
    }
}

}  // namespace
}  // namespace fuelrun::test
