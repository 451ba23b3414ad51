// The fuelrun-save tool, run as a program the way a developer runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "profile/nrbf_writer.h"
#include "profile/save_json.h"
#include "save_test_support.h"

namespace fuelrun::test {
namespace {

namespace fs = std::filesystem;

// The built program is run through the shell, one process per command, and judged by its exit
// code, its two output streams and the files it leaves. Tool gathers the first three into a
// ToolRun, while Path names files in the test's own temp folder, where inputs are laid out and
// results read back. The expected bytes and text come from EncodeSaveFile and PlayerDataToJson
// called in the test itself, so program and library have to agree. The exit codes expected are 0
// for success, 1 for a command that fails or is refused, and 2 for a wrong command line.
struct ToolRun {
    int exitCode;
    std::string out, err;
};

class SaveToolTest : public ::testing::Test {
protected:
    // The shell splits args as it stands, so paths in it must hold no spaces or shell characters.
    // Each run overwrites the captured output of the one before.
    ToolRun Tool(const std::string& args) {
        const fs::path out = dir_.path() / "stdout", err = dir_.path() / "stderr";
        const std::string command = std::string(FUELRUN_BINARY_DIR) + "/tools/fuelrun_save/fuelrun-save " + args +
                                    " >" + out.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not an exit code. An abnormal end becomes -1, which no
        // test expects.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
    }
    std::string Path(const std::string& name) const { return (dir_.path() / name).string(); }

    TempDir dir_;
};

TEST_F(SaveToolTest, NewWritesTheFirstStartSave) {
    const ToolRun run = Tool("new " + Path("ps.korvsv"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const Bytes bytes = ReadBytes(Path("ps.korvsv"));
    // A fixed size also catches a change in the encoder that could move both sides of the next
    // comparison alike.
    EXPECT_EQ(bytes.size(), 2551u);
    EXPECT_EQ(bytes, EncodeSaveFile(PlayerData::FirstStart()));
    EXPECT_FALSE(fs::exists(Path("ps.korvsv.tmp")));
}

TEST_F(SaveToolTest, DumpThenEncodeGivesTheSameBytes) {
    for (const auto& [name, record] : VariedRecords()) {
        SCOPED_TRACE(name);
        if (std::isnan(record.preferred_musicVolume)) continue;  // JSON keeps no NaN payload
        WriteBytes(Path("in.korvsv"), EncodeSaveFile(record));
        const ToolRun dump = Tool("dump " + Path("in.korvsv"));
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        EXPECT_EQ(dump.out, PlayerDataToJson(record));
        // The text goes back unedited, so any difference in the final bytes comes from the two
        // conversions.
        WriteText(Path("edit.json"), dump.out);
        const ToolRun encode = Tool("encode " + Path("edit.json") + " " + Path("out.korvsv"));
        ASSERT_EQ(encode.exitCode, 0) << encode.err;
        EXPECT_EQ(ReadBytes(Path("out.korvsv")), ReadBytes(Path("in.korvsv")));
    }
}

TEST_F(SaveToolTest, EncodeWritesOnlyANewPathOrOverARegularFile) {
    WriteText(Path("save.json"), PlayerDataToJson(PlayerData::FirstStart()));
    ::mkfifo(Path("fifo").c_str(), 0644);
    fs::create_directory(Path("folder"));
    fs::create_symlink("/dev/null", Path("to-device"));
    // Opening a fifo for writing waits for a reader, and there is none, so the refusal has to come
    // before the output is opened.
    for (const char* out : {"fifo", "folder", "to-device"}) {
        SCOPED_TRACE(out);
        // symlink_status looks at the link itself, so a link replaced by a regular file would show
        // up; following it would describe the device.
        const auto before = fs::symlink_status(Path(out)).type();
        const ToolRun run = Tool("encode " + Path("save.json") + " " + Path(out));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("refusing"), std::string::npos) << run.err;
        EXPECT_EQ(fs::symlink_status(Path(out)).type(), before);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // A link to a regular file keeps its link; the file gets the save.
    WriteText(Path("real"), "old");
    fs::create_symlink(Path("real"), Path("linked"));
    EXPECT_EQ(Tool("encode " + Path("save.json") + " " + Path("linked")).exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(Path("linked")));
    // Renaming a new file onto the link's own path would have replaced the link and left "old"
    // here.
    EXPECT_EQ(ReadBytes(Path("real")), EncodeSaveFile(PlayerData::FirstStart()));
}

TEST_F(SaveToolTest, ErrorsSayWhyInOneLine) {
    Bytes truncated = EncodeSaveFile(PlayerData::FirstStart());
    truncated.resize(500);
    WriteBytes(Path("cut.korvsv"), truncated);
    std::string json = PlayerDataToJson(PlayerData::FirstStart());
    // The whole line goes, comma and newline included, so the JSON stays well-formed and the
    // missing member is its only fault. Were the line not found, erase would throw.
    json.erase(json.find("  \"car_23_owned\": false,\n"), std::string("  \"car_23_owned\": false,\n").size());
    WriteText(Path("missing.json"), json);

    struct Case {
        std::string args;
        int exitCode;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"dump " + Path("cut.korvsv"), 1, "no readable record: the file ends inside"},
        {"dump " + Path("none.korvsv"), 1, "No such file or directory"},
        {"encode " + Path("missing.json") + " " + Path("out.korvsv"), 1, "member \"car_23_owned\" is missing"},
        {"", 2, "usage: fuelrun-save"},
        {"dump", 2, "usage: fuelrun-save"},
        {"explode " + Path("x"), 2, "usage: fuelrun-save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        // Only failures of a valid command are held to one line; the usage text is not.
        if (c.exitCode == 1) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    // The failed encode must not leave an output file behind.
    EXPECT_FALSE(fs::exists(Path("out.korvsv")));
}

}  // namespace
}  // namespace fuelrun::test
