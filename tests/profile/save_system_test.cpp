// SaveSystem: the save file in the data folder, atomic saves and what loading does
// with missing and damaged files.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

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
        SaveSystem::ReleaseSaves();
        save_ = dir_.path() / "ps.korvsv";
    }
    void TearDown() override {
        engine::SetAtomicWriteFault(engine::AtomicWriteFault::None);
        engine::SetReadFailures("", 0, 0);
        SaveSystem::ReleaseSaves();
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
    const std::vector<fs::path> left = Others();  // as a crash leaves it
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].filename().string().rfind("ps.korvsv.tmp-", 0), 0u) << left[0];
    EXPECT_EQ(ReadBytes(left[0]), EncodeSaveFile(Rich()));

    EXPECT_EQ(SaveSystem::LoadPlayer(), PlayerData::FirstStart());

    // The next save after the crash goes through beside the stale temporary file,
    // and the next start clears it away.
    engine::SetAtomicWriteFault(engine::AtomicWriteFault::None);
    ASSERT_TRUE(SaveSystem::SaveRecord(Rich()));
    EXPECT_EQ(SaveSystem::LoadPlayer(), Rich());
    EXPECT_EQ(engine::RemoveStaleTemporaries(save_.string()), 1);
    EXPECT_TRUE(Others().empty());
}

TEST_F(SaveSystemTest, FailedSaveRemovesItsTemporaryFileAndLeavesThePathAlone) {
    // A folder where the save should be: the save is refused before anything is written.
    fs::create_directories(save_ / "keep");
    engine::Log::ClearMemory();
    EXPECT_FALSE(SaveSystem::SaveRecord(Rich()));
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_NE(engine::Log::Lines()[0].find("not a regular file"), std::string::npos) << engine::Log::Lines()[0];
    EXPECT_TRUE(fs::is_directory(save_ / "keep"));
    EXPECT_TRUE(Others().empty());

    // Loading from a folder reads nothing whole: it is left where it is, not called
    // damaged, and saves wait for the next run.
    EXPECT_EQ(SaveSystem::Load().status, LoadStatus::Unreadable);
    EXPECT_TRUE(fs::is_directory(save_ / "keep"));
    EXPECT_TRUE(SaveSystem::SavesHeld());
}

TEST_F(SaveSystemTest, PassingReadErrorsAreRetriedAndALastingOneLeavesTheSaveAlone) {
    ASSERT_TRUE(SaveSystem::SaveRecord(Rich()));
    const Bytes stored = ReadBytes(save_);
    for (int err : {EINTR, EIO, EMFILE, ENOMEM, EACCES}) {
        SCOPED_TRACE(std::strerror(err));
        SaveSystem::ReleaseSaves();
        engine::SetReadFailures(save_.string(), err, 2);  // gone by the third attempt
        LoadOutcome brief = SaveSystem::Load();
        EXPECT_EQ(brief.status, LoadStatus::Loaded);
        EXPECT_EQ(brief.record, Rich());

        engine::SetReadFailures(save_.string(), err, 1000);
        LoadOutcome lasting = SaveSystem::Load();
        engine::SetReadFailures("", 0, 0);
        EXPECT_EQ(lasting.status, LoadStatus::Unreadable);
        EXPECT_NE(lasting.reason.find(std::strerror(err)), std::string::npos) << lasting.reason;
        // Nothing in this run may write over, move or rename it.
        EXPECT_FALSE(SaveSystem::SaveRecord(PlayerData::FirstStart()));
        std::string why;
        EXPECT_TRUE(SaveSystem::MoveAsideForReset(&why).empty());
        EXPECT_EQ(ReadBytes(save_), stored);
        EXPECT_TRUE(Others().empty());
    }
}

}  // namespace
}  // namespace fuelrun::test
