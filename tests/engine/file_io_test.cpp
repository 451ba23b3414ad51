// The file layer: what the bounded reader does with whatever sits at a path, how a
// write treats links, folders and planted temporaries, and the data folder's lock.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>

#include "engine/file_io.h"
#include "test_support.h"

using namespace engine;
namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;

namespace {
// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read straight away. Binary mode keeps every byte as given.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct ReaderCase {
    const char* what;
    // Builds the thing to read inside the case's own folder where it needs one, and returns its
    // path.
    std::function<std::string(const TempDir&)> make;  // the path to read
    ReadStatus expected;
    std::size_t size;  // bytes read when Ok
};
constexpr std::size_t kLimit = 4096;
}  // namespace

TEST(FileReader, ReadsOnlyWholeRegularFilesWithinTheLimit) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node's file layer makes no fifos, which this test plants";
#endif
    const ReaderCase cases[] = {
        {"fifo", [](const TempDir& d) { ::mkfifo(d.file("f").c_str(), 0644); return d.file("f"); },
         ReadStatus::Failed, 0},
        {"device", [](const TempDir&) { return std::string("/dev/zero"); }, ReadStatus::Failed, 0},
        {"directory", [](const TempDir& d) { fs::create_directory(d.file("d")); return d.file("d"); },
         ReadStatus::Failed, 0},
        {"dangling link", [](const TempDir& d) { fs::create_symlink(d.file("nowhere"), d.file("l")); return d.file("l"); },
         ReadStatus::Missing, 0},
        {"missing", [](const TempDir& d) { return d.file("none"); }, ReadStatus::Missing, 0},
        {"limit + 1 byte", [](const TempDir& d) { Write(d.file("big"), std::string(kLimit + 1, 'x')); return d.file("big"); },
         ReadStatus::Failed, 0},
        {"exactly the limit", [](const TempDir& d) { Write(d.file("full"), std::string(kLimit, 'x')); return d.file("full"); },
         ReadStatus::Ok, kLimit},
        {"sparse", [](const TempDir& d) {
             const int fd = ::open(d.file("sparse").c_str(), O_WRONLY | O_CREAT, 0644);
             EXPECT_EQ(::ftruncate(fd, off_t(1) << 40), 0);  // a terabyte of nothing
             ::close(fd);
             return d.file("sparse"); },
         ReadStatus::Failed, 0},
        {"empty", [](const TempDir& d) { Write(d.file("empty"), ""); return d.file("empty"); }, ReadStatus::Ok, 0},
        {"binary", [](const TempDir& d) { Write(d.file("bin"), std::string("\0\xff\x01\r\n", 5)); return d.file("bin"); },
         ReadStatus::Ok, 5},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = c.make(dir);
        std::vector<std::uint8_t> bytes;
        std::string why;
        EXPECT_EQ(ReadWholeFile(path, kLimit, &bytes, &why), c.expected) << why;
        EXPECT_EQ(bytes.size(), c.size);
        if (c.expected != ReadStatus::Ok) {
            EXPECT_NE(why.find(path), std::string::npos) << why;
        }
    }
}

TEST(FileReader, PassingErrorsAreRetriedAndOtherErrorsAreNot) {
    TempDir dir;
    const std::string path = dir.file("f");
    Write(path, "hello");
    std::string text, why;
    for (int err : {EINTR, EIO, EMFILE, ENOMEM, EACCES}) {
        // Makes the next three attempts on this path fail with the given error, so success means
        // the reader tried at least a fourth time within one call.
        SetReadFailures(path, err, 3);
        EXPECT_EQ(ReadWholeFile(path, kLimit, &text, &why), ReadStatus::Ok) << std::strerror(err);
        EXPECT_EQ(text, "hello");
    }
    // More failures than the reader has retries, so it has to give up rather than loop for ever.
    SetReadFailures(path, EIO, 100);
    EXPECT_EQ(ReadWholeFile(path, kLimit, &text, &why), ReadStatus::Failed);
    // Replaces whatever is left of the hundred failures with a single one. The first call uses it
    // up and fails without a retry, and so the second call succeeds.
    SetReadFailures(path, ENOTDIR, 1);  // not passing: no second attempt
    EXPECT_EQ(ReadWholeFile(path, kLimit, &text, &why), ReadStatus::Failed);
    EXPECT_EQ(ReadWholeFile(path, kLimit, &text, &why), ReadStatus::Ok);
    // A count of zero leaves no failure armed for later tests.
    SetReadFailures("", 0, 0);
}

// A read that comes back short or an open that cannot find a file that is there says
// nothing about the file: it is retried, and never handed on as the file's contents.
TEST(FileReader, ShortReadsAndFaultsOfAFileThatIsThereAreRetriedNeverTakenForTheFile) {
    struct Fault {
        const char* what;
        std::function<void(const std::string& path)> put;
        ReadStatus expected;
    };
    const Fault faults[] = {
        {"every read stops at byte 0", [](const std::string& p) { SetShortReads(p, 0, 1000); }, ReadStatus::Failed},
        {"every read stops at byte 3", [](const std::string& p) { SetShortReads(p, 3, 1000); }, ReadStatus::Failed},
        {"one read stops at byte 3", [](const std::string& p) { SetShortReads(p, 3, 1); }, ReadStatus::Ok},
        {"every open finds nothing", [](const std::string& p) { SetReadFailures(p, ENOENT, 1000); }, ReadStatus::Failed},
        {"one open finds nothing", [](const std::string& p) { SetReadFailures(p, ENOENT, 1); }, ReadStatus::Ok},
        {"every read call interrupted", [](const std::string& p) { SetReadCallFailures(p, EINTR, 1 << 30); },
         ReadStatus::Failed},
        {"a few read calls interrupted", [](const std::string& p) { SetReadCallFailures(p, EINTR, 5); },
         ReadStatus::Ok},
    };
    TempDir dir;
    const std::string path = dir.file("f");
    Write(path, "hello");
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        f.put(path);
        std::string text = "stale", why;
        EXPECT_EQ(ReadWholeFile(path, kLimit, &text, &why), f.expected) << why;
        EXPECT_EQ(text, f.expected == ReadStatus::Ok ? "hello" : "");
        if (f.expected != ReadStatus::Ok) {
            EXPECT_NE(why.find(path), std::string::npos) << why;
        }
        SetShortReads("", 0, 0);
        SetReadFailures("", 0, 0);
        SetReadCallFailures("", 0, 0);
    }
}

TEST(FileWriter, PlantedTemporariesAreNeverFollowedNorStopASave) {
    TempDir dir, outside;
    // The victim lies in another folder, so it can change only if a write goes through one of the
    // planted links.
    const std::string save = dir.file("ps.korvsv");
    const std::string victim = outside.file("victim");
    Write(victim, "precious");
    // Links and folders at every name a temporary of this process could take next,
    // and at the one name older builds used.
    fs::create_symlink(victim, save + ".tmp");
    for (int n = 1; n <= 40; ++n) {
        const std::string name = save + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n);
        // Odd numbers become links to the victim and even ones folders, 20 of each. Opening a link
        // for writing would overwrite the victim, and a folder cannot be opened for writing at
        // all, so the save has to get past both kinds.
        if (n % 2) fs::create_symlink(victim, name);
        else fs::create_directory(name);
    }
    std::string why;
    EXPECT_TRUE(WriteFileAtomically(save, std::string_view("new save"), &why)) << why;
    EXPECT_EQ(ReadFile(save), "new save");
    EXPECT_EQ(ReadFile(victim), "precious");

    // The next start clears the links away without following them; folders stay.
    EXPECT_EQ(RemoveStaleTemporaries(save), 21);
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_TRUE(WriteFileAtomically(save, std::string_view("again"), &why)) << why;
    EXPECT_EQ(ReadFile(save), "again");
}

TEST(FileWriter, ALinkedPathKeepsItsLinkAndOnlyRegularFilesAreReplaced) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node's file layer makes no fifos, which this test plants";
#endif
    TempDir dir, elsewhere;
    const std::string target = elsewhere.file("real");
    Write(target, "old");
    const std::string link = dir.file("ps.korvsv");
    fs::create_symlink(target, link);
    std::string why;
    ASSERT_TRUE(WriteFileAtomically(link, std::string_view("new"), &why)) << why;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "new");

    struct Refused {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Refused refused[] = {
        {"folder", [](const std::string& p) { fs::create_directory(p); }},
        {"fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }},
        {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); }},
        {"link to a folder", [&](const std::string& p) { fs::create_symlink(elsewhere.path(), p); }},
        {"dangling link", [&](const std::string& p) { fs::create_symlink(elsewhere.file("gone"), p); }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        const std::string path = dir.file(r.what);
        r.make(path);
        const auto before = fs::symlink_status(path).type();
        EXPECT_FALSE(WriteFileAtomically(path, std::string_view("x"), &why));
        EXPECT_NE(why.find("refusing"), std::string::npos) << why;
        EXPECT_EQ(fs::symlink_status(path).type(), before);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST(FolderLockTest, OneProcessHoldsAFolderAndAKilledHolderFreesItAtOnce) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build starts no processes and locks no folders";
#endif
    TempDir dir;
    std::string why;
    bool elsewhere = false;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        auto lock = FolderLock::Take(dir.path(), &why, &elsewhere);
        char c = lock ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_EQ(FolderLock::Take(dir.path(), &why, &elsewhere), nullptr);
    EXPECT_TRUE(elsewhere);
    EXPECT_NE(why.find("in use"), std::string::npos) << why;

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    auto mine = FolderLock::Take(dir.path(), &why, &elsewhere);
    ASSERT_NE(mine, nullptr) << why;
    auto shared = FolderLock::Take(dir.path(), &why, &elsewhere);
    EXPECT_NE(shared, nullptr) << "two holders in one process share the lock";
    ::close(ready[0]);
    ::close(ready[1]);
}
