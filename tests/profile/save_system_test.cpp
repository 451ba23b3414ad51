// SaveSystem: the save file in the data folder, atomic saves and what loading does
// with missing and damaged files.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>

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
        ClearFaults();
        SaveSystem::ReleaseSaves();
        engine::Paths::SetDataDirOverride("");
    }
    static void ClearFaults() {
        engine::SetReadFailures("", 0, 0);
        engine::SetShortReads("", 0, 0);
        engine::SetReadCallFailures("", 0, 0);
        engine::SetRenameFailures(0, 0);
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

// Every way a load can fail to learn what the save holds, and every way a damaged one
// can fail to go aside: the file stays as it was and no save of this run touches it.
TEST_F(SaveSystemTest, ASaveThatCannotBeReadOrPutAsideIsNeverWrittenOver) {
    Bytes damaged = EncodeSaveFile(Rich());
    damaged.resize(900);
    const std::string path = save_.string();
    struct Hazard {
        const char* what;
        std::function<void()> put;
        LoadStatus status;
        const char* logged;
    };
    const Hazard hazards[] = {
        {"every read ends at byte 0", [&] { engine::SetShortReads(path, 0, 1000); }, LoadStatus::Unreadable,
         "stopped at byte 0"},
        {"every read ends early", [&] { engine::SetShortReads(path, 1200, 1000); }, LoadStatus::Unreadable,
         "stopped at byte 1200"},
        {"every open finds nothing where the save is", [&] { engine::SetReadFailures(path, ENOENT, 1000); },
         LoadStatus::Unreadable, "which is there"},
        {"every read interrupted", [&] { engine::SetReadCallFailures(path, EINTR, 1 << 30); },
         LoadStatus::Unreadable, std::strerror(EINTR)},
        {"damaged in a read-only folder",
         [&] {
             WriteBytes(save_, damaged);
             engine::SetRenameFailures(EROFS, 1000);
         },
         LoadStatus::Damaged, "could not be moved aside"},
        {"damaged with every name aside taken",
         [&] {
             WriteBytes(save_, damaged);
             // The names of this second and the next few, in case the clock ticks on.
             for (std::time_t t = std::time(nullptr), k = 0; k < 4; ++k) {
                 const std::time_t when = t + k;
                 std::tm local{};
                 ::localtime_r(&when, &local);
                 char stamp[32];
                 std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
                 const std::string base = path + ".damaged-" + stamp;
                 for (int n = 1; n < 1000; ++n)
                     fs::create_symlink("taken", n == 1 ? base : base + "-" + std::to_string(n));
             }
         },
         LoadStatus::Damaged, "could not be moved aside"},
    };
    for (const Hazard& h : hazards) {
        SCOPED_TRACE(h.what);
        for (const auto& e : fs::directory_iterator(dir_.path())) fs::remove(e.path());
        ASSERT_TRUE(SaveSystem::SaveRecord(Rich()));
        h.put();
        const Bytes before = ReadBytes(save_);
        const auto othersBefore = Others();
        engine::Log::ClearMemory();
        EXPECT_EQ(SaveSystem::Load().status, h.status);
        ClearFaults();
        EXPECT_TRUE(SaveSystem::SavesHeld());
        EXPECT_TRUE(engine::Log::Contains(h.logged));
        EXPECT_TRUE(engine::Log::Contains("left alone for the rest of this run"));
        EXPECT_FALSE(SaveSystem::SaveRecord(PlayerData::FirstStart()));
        EXPECT_EQ(ReadBytes(save_), before);
        EXPECT_EQ(Others(), othersBefore);
        SaveSystem::ReleaseSaves();
    }
}

// A save a newer version wrote keeps its members past this version's first save: the
// file as it was is copied aside once, before the save that drops them.
TEST_F(SaveSystemTest, MembersOfANewerVersionAreKeptInOneCopyBeforeTheSaveThatDropsThem) {
    SaveLayout newer = SaveLayout::Of(Rich());
    newer.members.push_back({"garage_2_owned", 0, 1, {1}});
    newer.members.push_back({"car_99_CurrentColor", 1, 0, StringRecord(900, "teal")});
    const Bytes written = newer.Build();
    WriteBytes(save_, written);

    ASSERT_EQ(SaveSystem::Load().status, LoadStatus::Loaded);
    EXPECT_TRUE(Others().empty()) << "loading alone copies nothing";
    ASSERT_TRUE(SaveSystem::SaveRecord(Rich()));
    ASSERT_TRUE(SaveSystem::SaveRecord(Rich()));
    const auto kept = Others();
    ASSERT_EQ(kept.size(), 1u) << "one copy, before the first save";
    EXPECT_EQ(kept[0].filename().string().rfind("ps.korvsv.before-upgrade-", 0), 0u) << kept[0];
    EXPECT_EQ(ReadBytes(kept[0]), written);
    EXPECT_EQ(ReadBytes(save_), EncodeSaveFile(Rich()));
    EXPECT_TRUE(engine::Log::Contains(kept[0].string()));

    // The next run loads what this version wrote: nothing more to keep.
    SaveSystem::ReleaseSaves();
    ASSERT_EQ(SaveSystem::Load().status, LoadStatus::Loaded);
    ASSERT_TRUE(SaveSystem::SaveRecord(Rich()));
    EXPECT_EQ(Others().size(), 1u);

    // When the copy cannot be made, the save waits rather than drop the members.
    fs::remove(kept[0]);
    WriteBytes(save_, written);
    SaveSystem::ReleaseSaves();
    ASSERT_EQ(SaveSystem::Load().status, LoadStatus::Loaded);
    engine::SetAtomicWriteFault(engine::AtomicWriteFault::InterruptBeforeRename);
    EXPECT_FALSE(SaveSystem::SaveRecord(Rich()));
    engine::SetAtomicWriteFault(engine::AtomicWriteFault::None);
    EXPECT_TRUE(SaveSystem::SavesHeld());
    EXPECT_FALSE(SaveSystem::SaveRecord(Rich()));
    EXPECT_EQ(ReadBytes(save_), written);
}

}  // namespace
}  // namespace fuelrun::test
