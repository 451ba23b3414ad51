// One game per data folder: a game that cannot hold the folder's lock says why and
// stops with status 4, before it reads or writes anything there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>

#include "engine/file_io.h"
#include "test_support.h"

using testing_support::ReadFile;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {
int RunGame(const TempDir& dir, const std::string& err) {
    const std::string command = std::string(FUELRUN_BINARY_DIR) + "/src/app/fuelrun --headless --frames 2 --data-dir " +
                                dir.path() + " >/dev/null 2>" + err;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every entry of the folder with its kind, size and contents: what "touches nothing"
// means.
std::map<std::string, std::string> Snapshot(const TempDir& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        const auto kind = fs::symlink_status(e.path()).type();
        std::string what = std::to_string(static_cast<int>(kind));
        if (kind == fs::file_type::regular) what += ":" + ReadFile(e.path().string());
        if (kind == fs::file_type::symlink) what += ":" + fs::read_symlink(e.path()).string();
        out[e.path().filename().string()] = what;
    }
    return out;
}

struct LockHazard {
    const char* what;
    std::function<void(const std::string& lock, const TempDir& outside)> plant;
    const char* said;  // on standard error
};
}  // namespace

TEST(TwoGames, AGameThatCannotHoldTheLockStopsWithStatus4AndTouchesNothing) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build's game is a page, not a program to start";
#endif
    const LockHazard hazards[] = {
        {"a folder", [](const std::string& lock, const TempDir&) { fs::create_directory(lock); },
         "is not a regular file"},
        {"a link to a file",
         [](const std::string& lock, const TempDir& outside) {
             std::ofstream(outside.file("target")) << "";
             fs::create_symlink(outside.file("target"), lock);
         },
         "is not a regular file (it is a link)"},
        {"a dangling link",
         [](const std::string& lock, const TempDir& outside) { fs::create_symlink(outside.file("nowhere"), lock); },
         "is not a regular file (it is a link)"},
        {"a fifo", [](const std::string& lock, const TempDir&) { ::mkfifo(lock.c_str(), 0644); },
         "is not a regular file"},
        {"another user's file (left by a run with sudo)",
         [](const std::string& lock, const TempDir&) {
             std::ofstream(lock) << "";
             if (::geteuid() == 0) {
                 EXPECT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
             }
         },
         "is owned by another user"},
    };
    for (const LockHazard& h : hazards) {
        SCOPED_TRACE(h.what);
        if (std::string(h.said).find("another user") != std::string::npos && ::geteuid() != 0) {
            std::cout << "skipped row '" << h.what << "': only root can give a file to another user\n";
            continue;
        }
        TempDir dir, outside, out;
        std::ofstream(dir.file("ps.korvsv")) << "a save the game must not touch";
        h.plant(dir.file("fuelrun.lock"), outside);
        const auto before = Snapshot(dir);
        const auto outsideBefore = Snapshot(outside);
        const std::string err = out.file("stderr");
        EXPECT_EQ(RunGame(dir, err), 4);
        EXPECT_NE(ReadFile(err).find(h.said), std::string::npos) << ReadFile(err);
        EXPECT_EQ(Snapshot(dir), before) << "nothing written, created or moved, the log included";
        EXPECT_EQ(Snapshot(outside), outsideBefore);
    }
}

TEST(TwoGames, TheSecondGameOnAFolderInUseStopsWithStatus4AndAStaleLockIsTaken) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build's game is a page, not a program to start";
#endif
    TempDir dir, out;
    const std::string err = out.file("stderr");
    std::string why;
    bool elsewhere = false;
    {
        // This test process stands in for the first game; a game is its own process.
        auto first = engine::FolderLock::Take(dir.path(), &why, &elsewhere);
        ASSERT_NE(first, nullptr) << why;
        const auto before = Snapshot(dir);
        EXPECT_EQ(RunGame(dir, err), 4);
        EXPECT_NE(ReadFile(err).find("in use"), std::string::npos) << ReadFile(err);
        EXPECT_EQ(Snapshot(dir), before) << "the second game wrote nothing, not even its log";
    }
    // The lock file stays behind, a regular file of ours: the next game takes it.
    ASSERT_TRUE(fs::is_regular_file(dir.file("fuelrun.lock")));
    EXPECT_EQ(RunGame(dir, err), 0) << ReadFile(err);
    EXPECT_TRUE(fs::exists(dir.file("ps.korvsv")));
}
