// One game per data folder: a second game on a folder in use says so and stops
// with status 4, before it reads or writes anything there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "engine/file_io.h"
#include "test_support.h"

using testing_support::ReadFile;
using testing_support::TempDir;

namespace {
int RunGame(const TempDir& dir, const std::string& err) {
    const std::string command = std::string(FUELRUN_BINARY_DIR) + "/src/app/fuelrun --headless --frames 2 --data-dir " +
                                dir.path() + " >/dev/null 2>" + err;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(TwoGames, TheSecondGameOnAFolderInUseStopsWithStatus4) {
    TempDir dir, out;
    const std::string err = out.file("stderr");
    std::string why;
    bool elsewhere = false;
    {
        // This test process stands in for the first game; a game is its own process.
        auto first = engine::FolderLock::Take(dir.path(), &why, &elsewhere);
        ASSERT_NE(first, nullptr) << why;
        EXPECT_EQ(RunGame(dir, err), 4);
        EXPECT_NE(ReadFile(err).find("in use"), std::string::npos) << ReadFile(err);
        EXPECT_NE(ReadFile(dir.file("fuelrun.log")).find("in use"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(dir.file("ps.korvsv"))) << "the second game wrote nothing";
    }
    EXPECT_EQ(RunGame(dir, err), 0) << ReadFile(err);
    EXPECT_TRUE(std::filesystem::exists(dir.file("ps.korvsv")));
}
