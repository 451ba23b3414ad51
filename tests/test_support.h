#pragma once
// Shared by the test programs: a fresh data folder per test, and a game run in it.
#include "process_id.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_session.h"
#include "engine/audio/audio_mixer.h"
#include "engine/log.h"

namespace testing_support {

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "fuelrun";
        for (char& c : name)
            if (c == '/') c = '_';
        static int made = 0;  // a test may need more than one folder
        if (made++ > 0) name += "-" + std::to_string(made);
        path_ = std::filesystem::temp_directory_path() /
                ("fuelrun-" + std::to_string(testing_support::ProcessId()) + "-" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The game as a player starts it, headless, in its own data folder.
inline std::unique_ptr<app::GameSession> StartGame(const std::string& dataDir, bool dev = false) {
    engine::Log::SetEcho(false);
    app::CommandLine cl;
    cl.headless = true;
    cl.dataDir = dataDir;
    cl.dev = dev;
    return std::make_unique<app::GameSession>(cl);
}

// The mixer's level of an exposed parameter, in decibels (999 when it has none).
inline float MixerLevel(engine::Engine& e, const char* parameter) {
    float db = 999;
    e.audio().mixer().GetFloat(parameter, db);
    return db;
}

}  // namespace testing_support

// A script that must hold from its first line to its last (in a fixture with Run).
#define EXPECT_PLAYS(script)                                                            \
    do {                                                                                \
        app::ScriptResult r_ = Run(script);                                             \
        EXPECT_TRUE(r_.ok) << "line " << r_.line << ": " << r_.why << "\n" << (script); \
    } while (0)

// The chase's balance is tuned on the desktop build's numbers. The browser build's
// floating point takes the same scripted drive down other streets of the city, so the
// balance's scenario tables are the desktop build's to hold.
#ifdef __EMSCRIPTEN__
#define SKIP_BALANCE_IN_THE_BROWSER() \
    GTEST_SKIP() << "the chase's balance is measured on the desktop build's numbers"
#else
#define SKIP_BALANCE_IN_THE_BROWSER() static_cast<void>(0)
#endif
