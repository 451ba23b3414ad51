// The settings store's file: round trip, damage and atomic writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/settings_store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Exercises SettingsStore against real files in a scratch folder. Each test puts a file at the
// shared path, through Save or as raw text, and then constructs a store on that path, since
// construction is what reads the file. The folder name holds the process id and the test's name,
// so tests running side by side do not meet, and it is wiped before and after each test. The log's
// memory is cleared before a test counts or searches its lines.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        dir = fs::temp_directory_path() / ("fuelrun-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.cfg").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    void WriteRaw(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    fs::path dir;
    std::string path;
};
}  // namespace

TEST_F(SettingsStoreTest, ValuesSurviveSaveAndLoad) {
    {
        // The inner scope ends this store before the next one is built, so the values below can
        // only have come from the file.
        SettingsStore s(path);
        s.SetInt("firstOpen", 1);
        s.SetFloat("volume", -12.5f);
        s.SetString("odd key\twith tab", "line\nbreak \\ done");
        ASSERT_TRUE(s.Save());
    }
    SettingsStore s(path);
    EXPECT_EQ(s.GetInt("firstOpen"), 1);
    EXPECT_EQ(s.GetFloat("volume"), -12.5f);
    EXPECT_EQ(s.GetString("odd key\twith tab"), "line\nbreak \\ done");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("firstOpen"));
}

TEST_F(SettingsStoreTest, DamagedFileGivesEmptyStoreAndOneLogLine) {
    // In order: an empty file, no header, a number that does not parse, an unknown type letter, an
    // unknown escape, and spaces where tabs should separate the fields. The last four have a good
    // header, so one bad line is enough to empty the store.
    const char* damaged[] = {"", "garbage", "fuelrun-settings 1\ni\tkey\tnot-a-number\n",
                             "fuelrun-settings 1\nz\tkey\t1\n", "fuelrun-settings 1\ns\tkey\tbad\\q\n",
                             "fuelrun-settings 1\ni key 1\n"};
    for (const char* text : damaged) {
        WriteRaw(text);
        Log::ClearMemory();
        SettingsStore s(path);
        EXPECT_EQ(s.size(), 0u) << text;
        EXPECT_EQ(Log::Lines().size(), 1u) << text;
    }
}

TEST_F(SettingsStoreTest, MissingFileIsAnEmptyStoreWithoutComplaint) {
    Log::ClearMemory();
    SettingsStore s(path);
    EXPECT_EQ(s.size(), 0u);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SettingsStoreTest, FailedWriteLeavesOldFileAndSaysWhy) {
    SettingsStore s(path);
    s.SetInt("a", 1);
    ASSERT_TRUE(s.Save());
    s.SetInt("a", 2);
    Log::ClearMemory();
    // The save breaks off before the new file takes the old one's place, so a fresh store must
    // still read 1 although this one holds 2 in memory.
    SetAtomicWriteFault(AtomicWriteFault::InterruptBeforeRename);
    EXPECT_FALSE(s.Save());
    // The fault is set by a free function and not on the store, so it is put back before anything
    // else saves.
    SetAtomicWriteFault(AtomicWriteFault::None);
    EXPECT_TRUE(Log::Contains("cannot write the settings file"));
    EXPECT_EQ(SettingsStore(path).GetInt("a"), 1);
}

TEST_F(SettingsStoreTest, StoredNumbersReadAsIntsWithoutOverflow) {
    struct Case { const char* text; int read; };
    // Values beyond the int range stop at its ends, a NaN gives the caller's fallback of 7, and
    // fractions are cut towards zero: -2.75 reads as -2, not -3. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int.
    for (Case c : {Case{"1e30", 2147483647}, Case{"-1e30", -2147483647 - 1}, Case{"inf", 2147483647},
                   Case{"nan", 7}, Case{"2.75", 2}, Case{"-2.75", -2}}) {
        WriteRaw(std::string("fuelrun-settings 1\nf\tn\t") + c.text + "\n");
        EXPECT_EQ(SettingsStore(path).GetInt("n", 7), c.read) << c.text;
    }
}

TEST_F(SettingsStoreTest, WindowsLineEndingsAndTrailingBlankLinesReadTheSame) {
    SettingsStore s(path);
    s.SetInt("firstOpen", 1);
    s.SetFloat("volume", -7.5f);
    s.SetString("note", "two\r\nlines");  // an escaped carriage return stays in the value
    const std::string text = s.Serialize();
    std::string crlf;
    // Only the real line ends change here. The carriage return inside the note is escaped in the
    // text, so the reader can drop one kind and keep the other.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& variant : {crlf, text + "\n\n  \n", crlf + "\r\n\r\n", text + "\t\n"}) {
        WriteRaw(variant);
        SettingsStore read(path);
        EXPECT_EQ(read.fileState(), SettingsStore::FileState::Loaded) << variant;
        // Writing the store out again and comparing the whole text covers every key and value at
        // once.
        EXPECT_EQ(read.Serialize(), text) << variant;
    }
}
