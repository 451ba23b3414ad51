// A save brought in from another device: checked as the reader checks a save, taken
// byte for byte, and the current save kept aside rather than lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "profile/nrbf_reader.h"
#include "profile/nrbf_writer.h"
#include "profile/save_import.h"
#include "save_test_support.h"

namespace fuelrun::test {
namespace {

namespace fs = std::filesystem;

// Two encoded saves go through ImportSaveFile here, one standing for the save already in place and
// the other for the save brought in. A test puts the data folder into a known state, imports, then
// reads the files back, so an import is judged by the bytes on disk as well as by ok, why and
// keptAt. The folder override and the write fault are engine settings that outlive the fixture, so
// SetUp points the engine at the temp folder first and TearDown clears both.
class SaveImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Paths::SetDataDirOverride(dir_.path().string());
        save_ = dir_.path() / "ps.korvsv";
        // Must differ from the first-start record (777 money instead of 5000), or the byte
        // comparisons could not tell which save ended up where.
        PlayerData other = PlayerData::FirstStart();
        other.money = 777;
        other.car_46_owned = true;
        imported_ = EncodeSaveFile(other);
        current_ = EncodeSaveFile(PlayerData::FirstStart());
    }
    void TearDown() override {
        engine::SetAtomicWriteFault(engine::AtomicWriteFault::None);
        engine::Paths::SetDataDirOverride("");
    }
    // Files beside the save other than the save and the log.
    std::vector<fs::path> Beside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_.path()))
            if (e.path() != save_ && e.path().filename() != "fuelrun.log") out.push_back(e.path());
        return out;
    }

    TempDir dir_;
    fs::path save_;
    Bytes imported_, current_;
};

TEST_F(SaveImportTest, AGoodSaveTakesThePlaceOfTheCurrentOneWhichIsKeptAside) {
    WriteBytes(save_, current_);
    SaveImport r = ImportSaveFile(imported_);
    ASSERT_TRUE(r.ok) << r.why;
    EXPECT_EQ(ReadBytes(save_), imported_);
    // Stops the test unless exactly one file was kept, since the index below needs an element and
    // directory order is unspecified.
    ASSERT_EQ(Beside().size(), 1u);
    EXPECT_EQ(Beside()[0].string(), r.keptAt);
    EXPECT_EQ(ReadBytes(r.keptAt), current_);
    EXPECT_NE(r.keptAt.find("ps.korvsv.before-import-"), std::string::npos) << r.keptAt;

    // A second import keeps the first import aside under a name of its own.
    SaveImport again = ImportSaveFile(current_);
    ASSERT_TRUE(again.ok) << again.why;
    // The save in place is now imported_, so this import keeps that one aside; a reused name would
    // overwrite the first kept file, which must still hold current_.
    EXPECT_NE(again.keptAt, r.keptAt);
    EXPECT_EQ(ReadBytes(again.keptAt), imported_);
    EXPECT_EQ(ReadBytes(r.keptAt), current_);
}

TEST_F(SaveImportTest, WithoutACurrentSaveNothingIsKeptAside) {
    SaveImport r = ImportSaveFile(imported_);
    ASSERT_TRUE(r.ok) << r.why;
    EXPECT_TRUE(r.keptAt.empty());
    EXPECT_EQ(ReadBytes(save_), imported_);
    EXPECT_TRUE(Beside().empty());
}

TEST_F(SaveImportTest, WhatIsNoSaveIsRefusedAndTheCurrentSaveIsUntouched) {
    // Half a save, 2551 / 2 = 1275 bytes, starts out well-formed, so it can be refused only by
    // reading on to where it breaks off.
    Bytes cut = imported_;
    cut.resize(cut.size() / 2);
    const Bytes text = {'h', 'e', 'l', 'l', 'o'};
    for (const Bytes& bad : {cut, text, Bytes{}}) {
        // Written afresh each round, so one bad input that got through cannot upset the checks of
        // the next.
        WriteBytes(save_, current_);
        SaveImport r = ImportSaveFile(bad);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.why.empty());
        EXPECT_EQ(ReadBytes(save_), current_);
        EXPECT_TRUE(Beside().empty());
    }
}

// Files the game's own reader takes, filling in or mending what it cannot read, but
// that are no whole save: each is refused, and the current save stays as it was.
TEST_F(SaveImportTest, ASaveMissingOrMisspellingAMemberOrHoldingABadValueIsRefused) {
    const PlayerData base = PlayerData::FirstStart();
    struct Case {
        const char* name;
        std::function<void(SaveLayout&)> change;
        const char* reason;
    };
    const std::vector<Case> cases = {
        // One flipped bit in a name: "money" read as an extra member, money itself lost.
        {"AMemberNameWithAFlippedBit", [](SaveLayout& l) { l.Member("money").name = "mondy"; },
         "member 'money' is missing"},
        {"AMissingMember", [](SaveLayout& l) { l.Remove("settings_qualityLevel"); },
         "member 'settings_qualityLevel' is missing"},
        {"ABooleanNeitherZeroNorOne", [](SaveLayout& l) { l.Member("car_8_owned").value = {2}; }, "not a Boolean"},
        {"AVolumeThatIsNoNumber",
         [](SaveLayout& l) { l.Member("preferred_musicVolume").value = Int32Value(0x7FC00000); }, "not a number"},
        {"AColourThatIsNoText",
         [](SaveLayout& l) { l.Member("car_9_CurrentColor").value = StringRecord(700, "r\xFF\xC3"); },
         "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveLayout layout = SaveLayout::Of(base);
        c.change(layout);
        const Bytes bytes = layout.Build();
        ASSERT_TRUE(DecodeSaveFile(bytes).record) << "the game's own reader takes it";
        WriteBytes(save_, current_);
        SaveImport r = ImportSaveFile(bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.why.find(c.reason), std::string::npos) << r.why;
        EXPECT_EQ(ReadBytes(save_), current_);
        EXPECT_TRUE(Beside().empty());
    }
    // The same byte flipped in the game's own file, which takes the reader's quick path.
    Bytes flipped = imported_;
    const std::string money = "money";
    auto at = std::search(flipped.begin(), flipped.end(), money.begin(), money.end());
    ASSERT_NE(at, flipped.end());
    at[3] ^= 0x01;
    EXPECT_FALSE(ImportSaveFile(flipped).ok);
    // Extra members and another order are still a whole save.
    SaveLayout extra = SaveLayout::Of(base);
    std::reverse(extra.members.begin(), extra.members.end());
    extra.members.push_back({"nickname", 1, 0, StringRecord(900, "yellow")});
    EXPECT_TRUE(ImportSaveFile(extra.Build()).ok);
}

TEST_F(SaveImportTest, OnlyTheLastThreeCopiesKeptBeforeAnImportStay) {
    // Copies of earlier imports, from oldest to newest, and a file that is no copy.
    const std::vector<std::string> older = {"ps.korvsv.before-import-20250101-090000",
                                            "ps.korvsv.before-import-20260101-090000-2",
                                            "ps.korvsv.before-import-20260101-090000-10",
                                            "ps.korvsv.before-import-20260301-120000"};
    for (const auto& name : older) WriteBytes(dir_.path() / name, current_);
    WriteBytes(dir_.path() / "ps.korvsv.before-import-notes", current_);
    WriteBytes(save_, current_);
    SaveImport r = ImportSaveFile(imported_);
    ASSERT_TRUE(r.ok) << r.why;
    std::vector<std::string> left;
    for (const auto& p : Beside()) left.push_back(p.filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = {fs::path(r.keptAt).filename().string(),
                                         "ps.korvsv.before-import-20260101-090000-10",
                                         "ps.korvsv.before-import-20260301-120000", "ps.korvsv.before-import-notes"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

TEST_F(SaveImportTest, AFailedWriteLeavesTheCurrentSaveInPlace) {
    WriteBytes(save_, current_);
    engine::SetAtomicWriteFault(engine::AtomicWriteFault::InterruptBeforeRename);
    SaveImport r = ImportSaveFile(imported_);
    EXPECT_FALSE(r.ok);
    // Beside() is not checked here, because this fault leaves a temporary file behind as a crash
    // would.
    EXPECT_EQ(ReadBytes(save_), current_);
}

}  // namespace
}  // namespace fuelrun::test
