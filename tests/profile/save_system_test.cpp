// SaveSystem: the save file in the data folder, atomic saves and what loading does
// with missing and damaged files.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/paths.h"
#include "profile/nrbf_writer.h"
#include "engine/file_io.h"
#include "profile/save_system.h"
#include "save_test_support.h"

namespace fuelrun::test {
namespace {

namespace fs = std::filesystem;

class SaveSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::ClearMemory();
        engine::Paths::SetDataDirOverride(dir_.path().string());
        save_ = dir_.path() / "ps.korvsv";
    }
    void TearDown() override {
        engine::SetAtomicWriteFault(engine::AtomicWriteFault::None);
        engine::Paths::SetDataDirOverride("");
    }
    // Files in the data folder other than the save itself.
    std::vector<fs::path> Others() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_.path()))
            if (e.path() != save_ && e.path().filename() != "fuelrun.log") out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }

    TempDir dir_;
    fs::path save_;
};

PlayerData Rich() {
    PlayerData d = PlayerData::FirstStart();
    d.money = 123;
    d.car_46_owned = true;
    d.car_46_CurrentColor = "purple";
    return d;
}

TEST_F(SaveSystemTest, SaveWritesTheFileAndLoadReadsItBack) {
    EXPECT_EQ(SaveSystem::SavePath(), save_.string());
    ASSERT_TRUE(SaveSystem::SaveRecord(Rich()));
    const Bytes first = ReadBytes(save_);
    EXPECT_EQ(first, EncodeSaveFile(Rich()));
    ASSERT_TRUE(SaveSystem::SaveRecord(Rich()));
    EXPECT_EQ(ReadBytes(save_), first);  // saving twice gives the same file
    EXPECT_TRUE(Others().empty());       // no temporary file left behind

    const LoadOutcome outcome = SaveSystem::Load();
    EXPECT_EQ(outcome.status, LoadStatus::Loaded);
    ASSERT_TRUE(outcome.record);
    EXPECT_EQ(Describe(*outcome.record), Describe(Rich()));
    EXPECT_EQ(SaveSystem::LoadPlayer(), Rich());
}

TEST_F(SaveSystemTest, MissingFileLogsWhereItLookedAndGivesNoRecord) {
    const LoadOutcome outcome = SaveSystem::Load();
    EXPECT_EQ(outcome.status, LoadStatus::Missing);
    EXPECT_FALSE(outcome.record);
    EXPECT_TRUE(engine::Log::Contains("Save file not found in " + save_.string()));
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    EXPECT_TRUE(Others().empty());
}

TEST_F(SaveSystemTest, DamagedFilesAreReportedAndKeptAside) {
    Bytes truncated = EncodeSaveFile(Rich());
    truncated.resize(1000);
    SaveLayout otherClass = SaveLayout::Of(Rich());
    otherClass.className = "GarageData";
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"the file ends inside", truncated},
        {"not a PlayerData", otherClass.Build()},
        {"ends inside the stream header", {}},
    };
    std::vector<fs::path> kept;
    for (const auto& [reason, bytes] : cases) {
        SCOPED_TRACE(reason);
        WriteBytes(save_, bytes);
        engine::Log::ClearMemory();
        const LoadOutcome outcome = SaveSystem::Load();
        EXPECT_EQ(outcome.status, LoadStatus::Damaged);
        EXPECT_FALSE(outcome.record);
        EXPECT_NE(outcome.reason.find(reason), std::string::npos) << outcome.reason;

        // One log line naming the file, the reason and where it went.
        ASSERT_EQ(engine::Log::Lines().size(), 1u);
        const std::string& line = engine::Log::Lines()[0];
        EXPECT_NE(line.find(save_.string()), std::string::npos) << line;
        EXPECT_NE(line.find(reason), std::string::npos) << line;
        EXPECT_NE(line.find(outcome.movedTo), std::string::npos) << line;

        // Moved, not deleted, under a new name each time, the bytes untouched.
        EXPECT_FALSE(fs::exists(save_));
        ASSERT_FALSE(outcome.movedTo.empty());
        EXPECT_EQ(fs::path(outcome.movedTo).parent_path(), dir_.path());
        EXPECT_EQ(fs::path(outcome.movedTo).filename().string().rfind("ps.korvsv.damaged-", 0), 0u);
        EXPECT_EQ(ReadBytes(outcome.movedTo), bytes);
        kept.push_back(outcome.movedTo);
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Others(), kept);  // all three still there, none overwritten

    // With the damaged file out of the way the game starts over and can save.
    EXPECT_EQ(SaveSystem::Load().status, LoadStatus::Missing);
    EXPECT_TRUE(SaveSystem::SaveRecord(Rich()));
    EXPECT_EQ(SaveSystem::Load().status, LoadStatus::Loaded);
}

TEST_F(SaveSystemTest, SaveInterruptedBeforeItsRenameKeepsTheOldSave) {
    ASSERT_TRUE(SaveSystem::SaveRecord(PlayerData::FirstStart()));
    const Bytes old = ReadBytes(save_);

    engine::SetAtomicWriteFault(engine::AtomicWriteFault::InterruptBeforeRename);
    EXPECT_FALSE(SaveSystem::SaveRecord(Rich()));
    EXPECT_TRUE(engine::Log::Contains("Could not save the game to " + save_.string()));
    EXPECT_EQ(ReadBytes(save_), old);
    EXPECT_EQ(ReadBytes(save_.string() + ".tmp"), EncodeSaveFile(Rich()));  // as a crash leaves it

    EXPECT_EQ(SaveSystem::LoadPlayer(), PlayerData::FirstStart());

    // The next save after the crash goes through over the stale temporary file.
    engine::SetAtomicWriteFault(engine::AtomicWriteFault::None);
    ASSERT_TRUE(SaveSystem::SaveRecord(Rich()));
    EXPECT_EQ(SaveSystem::LoadPlayer(), Rich());
    EXPECT_TRUE(Others().empty());
}

TEST_F(SaveSystemTest, FailedSaveRemovesItsTemporaryFileAndLeavesThePathAlone) {
    // A folder where the save should be: the rename over it fails.
    fs::create_directories(save_ / "keep");
    engine::Log::ClearMemory();
    EXPECT_FALSE(SaveSystem::SaveRecord(Rich()));
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_NE(engine::Log::Lines()[0].find("cannot rename"), std::string::npos) << engine::Log::Lines()[0];
    EXPECT_TRUE(fs::is_directory(save_ / "keep"));
    EXPECT_TRUE(Others().empty());

    // And loading from a folder is a damaged save, moved aside like any other.
    EXPECT_EQ(SaveSystem::Load().status, LoadStatus::Damaged);
    EXPECT_FALSE(fs::exists(save_));
}

}  // namespace
}  // namespace fuelrun::test
