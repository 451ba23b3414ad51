// Every file the game reads, against whatever can sit at its path: each reader gives
// its defaults (a script: a clear error) with at most one log line, and never blocks
// on a pipe or reads a device without end.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/script_driver.h"
#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/settings_store.h"
#include "platform/ad_service.h"
#include "platform/links.h"
#include "profile/save_system.h"
#include "test_support.h"
#ifdef FUELRUN_HAS_WINDOW
#include "backends/sdl/control_bindings.h"
#endif

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

// Crosses a table of things that can sit at a file's path with a table of the game's readers. For
// each pair the test makes a temporary folder, points the data directory at it, places the hazard
// under the reader's file name and runs the reader, which reports whether it fell back. Some
// readers take a path and others find the file through the data directory, so both must lead to
// the same folder. A second test feeds very long keys and values to the readers and bounds the log
// lines that result.
struct Hazard {
    const char* what;
    // Puts the hazard at path; limit is the reader's size limit.
    std::function<void(const std::string& path, std::size_t limit)> make;
    // False for the first six entries, whose type at the path must be unchanged after the read.
    // With true the reader may act on the content, as the save does when it moves a damaged file
    // aside.
    bool readWhole;  // the reader gets bytes to judge (empty, binary)
};

// The temporary stream is closed at the end of the statement, so the bytes are in the file when
// Fill returns.
void Fill(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Opening a fifo to read normally waits for a writer, and /dev/zero never reaches an end, so a
// plain read would hang on either. The binary entry passes its length, 11, because it contains
// zero bytes, and its literal is split after \x7f because E would be taken as another hex digit.
const Hazard kHazards[] = {
    {"fifo", [](const std::string& p, std::size_t) { ::mkfifo(p.c_str(), 0644); }, false},
    {"device", [](const std::string& p, std::size_t) { fs::create_symlink("/dev/zero", p); }, false},
    {"directory", [](const std::string& p, std::size_t) { fs::create_directories(p + "/inside"); }, false},
    {"dangling link", [](const std::string& p, std::size_t) { fs::create_symlink(p + ".gone", p); }, false},
    {"limit + 1 byte", [](const std::string& p, std::size_t limit) { Fill(p, std::string(limit + 1, '#')); }, false},
    {"sparse", [](const std::string& p, std::size_t) {
         const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
         // Gives the file a length of 2 to the 40th bytes, 1 TiB, without writing data. The cast
         // matters: shifting a plain int by 40 would overflow.
         EXPECT_EQ(::ftruncate(fd, off_t(1) << 40), 0);
         ::close(fd); }, false},
    {"empty", [](const std::string& p, std::size_t) { Fill(p, ""); }, true},
    {"binary", [](const std::string& p, std::size_t) { Fill(p, std::string("\x7f" "ELF\0\0\xff\xfe\x01\n\x80", 11)); },
     true},
};

struct Reader {
    const char* what;
    const char* file;
    // Has to be the limit the reader itself applies, because one hazard writes exactly one byte
    // more than this.
    std::size_t limit;
    // Reads the file the way the game does; true when the game goes on with its
    // defaults (for a script: refuses it with a reason naming the file).
    std::function<bool(const TempDir& dir)> readGivesDefaults;
};

std::vector<Reader> Readers() {
    std::vector<Reader> readers = {
        {"settings", "settings.cfg", engine::kLargeTextFileBytes,
         [](const TempDir& d) { return engine::SettingsStore(d.file("settings.cfg")).size() == 0; }},
        {"links", "links.cfg", engine::kSmallTextFileBytes,
         [](const TempDir&) {
             // Target takes no path, so the links must be reloaded from the current data directory
             // before asking.
             platform::Links::Reload();
             return platform::Links::Target(platform::Link::Facebook) ==
                    platform::Links::DefaultTarget(platform::Link::Facebook);
         }},
        {"adverts", "ads.cfg", engine::kSmallTextFileBytes,
         [](const TempDir& d) {
             // Both names are AdConfig objects: c comes from the file, defaults is left as
             // constructed and serves as the yardstick for the four fields.
             const platform::AdConfig c = platform::AdConfig::Load(d.file("ads.cfg")), defaults;
             return c.fill == defaults.fill && c.viewer == defaults.viewer && c.loadDelay == defaults.loadDelay &&
                    c.videoLength == defaults.videoLength;
         }},
        {"script", "drive.txt", engine::kLargeTextFileBytes,
         [](const TempDir& d) {
             std::string text, why;
             return !app::ReadScriptFile(d.file("drive.txt"), &text, &why) && why.find("drive.txt") != std::string::npos;
         }},
        {"save", "ps.korvsv", engine::kLargeTextFileBytes,
         [](const TempDir&) {
             // All pairs run in one process, and an unreadable save is left alone for the rest of
             // a run, so the save system is released before each load.
             fuelrun::SaveSystem::ReleaseSaves();
             return !fuelrun::SaveSystem::Load().record;
         }},
    };
#ifdef FUELRUN_HAS_WINDOW
    // Comparing the serialized text covers the whole set of bindings in one step. The entry exists
    // only in builds with a window, which is why the list is built at run time.
    readers.push_back({"controls", "controls.cfg", engine::kSmallTextFileBytes, [](const TempDir& d) {
                           return backends::SerializeControlBindings(backends::LoadControlBindings(d.file("controls.cfg"))) ==
                                  backends::SerializeControlBindings(backends::DefaultControlBindings());
                       }});
#endif
    return readers;
}

class BoundedReaders : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override {
        // The override goes first, so that Reload no longer looks in the test's temporary folder.
        engine::Paths::SetDataDirOverride("");
        platform::Links::Reload();
    }
};

}  // namespace

TEST_F(BoundedReaders, EveryReaderFallsBackOnEveryHazardWithAtMostOneLogLine) {
    for (const Reader& reader : Readers()) {
        for (const Hazard& hazard : kHazards) {
            SCOPED_TRACE(std::string(reader.what) + ", " + hazard.what);
            TempDir dir;
            engine::Paths::SetDataDirOverride(dir.path());
            const std::string path = dir.file(reader.file);
            hazard.make(path, reader.limit);
            // symlink_status looks at the link itself, so the device and the dangling link both
            // count as links; following them would report a device and nothing at all.
            const auto kind = fs::symlink_status(path).type();
            engine::Log::ClearMemory();
            EXPECT_TRUE(reader.readGivesDefaults(dir));
            // The first line is added to the message only if there is one, as indexing an empty
            // list would be invalid.
            EXPECT_LE(engine::Log::Lines().size(), 1u) << (engine::Log::Lines().empty() ? "" : engine::Log::Lines()[0]);
            // What could not be read whole is still there as it was: nothing judged it.
            if (!hazard.readWhole) {
                EXPECT_EQ(fs::symlink_status(path).type(), kind);
            }
        }
    }
}

TEST_F(BoundedReaders, LogLinesQuoteAtMost200CharactersOfAValueFromAFile) {
    TempDir dir;
    engine::Paths::SetDataDirOverride(dir.path());
    const std::string huge(50000, 'k');
    // The long run sits in the key here and in ads.cfg, but in the value in links.cfg, so both
    // places are covered.
    Fill(dir.file("settings.cfg"), "fuelrun-settings 1\ni\t" + huge + "\tx\n");
    Fill(dir.file("ads.cfg"), "fuelrun-settings 1\ns\t" + huge + "\tx\n");
    Fill(dir.file("links.cfg"), "fuelrun-settings 1\ns\tfacebook\tnot a web address " + huge + "\n");
    engine::Log::ClearMemory();
    engine::SettingsStore settings(dir.file("settings.cfg"));
    platform::AdConfig::Load(dir.file("ads.cfg"));
    platform::Links::Reload();
    // A bad address is reported when the link is opened, so reloading is not enough to get its log
    // line.
    platform::Links::Open(platform::Link::Facebook);
#ifdef FUELRUN_HAS_WINDOW
    Fill(dir.file("controls.cfg"), "throttle = " + huge + "\n");
    backends::LoadControlBindings(dir.file("controls.cfg"));
#endif
    // One line each for settings, adverts and links; a build with a window may add one for the
    // controls.
    EXPECT_GE(engine::Log::Lines().size(), 3u);
    for (const std::string& line : engine::Log::Lines()) {
        // Allows 200 characters of value, the folder's path and 200 more for the wording: with a
        // 20-character path, fewer than 420, against 50000 in the file.
        EXPECT_LT(line.size(), 200 + dir.path().size() + 200) << line.substr(0, 300);
        EXPECT_NE(line.find("kkkk"), std::string::npos) << "the value is still quoted: " << line.substr(0, 300);
    }
}
