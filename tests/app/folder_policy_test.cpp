// What a start does in the data and settings folders: the temporaries an interrupted
// write left go (links removed, never followed), and no write reaches outside the
// folders except through a save or settings file the player linked, whose target is
// then replaced whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/settings_store.h"
#include "profile/nrbf_writer.h"
#include "profile/player.h"
#include "profile/player_data.h"
#include "test_support.h"

using testing_support::ReadFile;
using testing_support::StartGame;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A start and a save, as a purchase makes one, then the game closed.
void PlayAndSave(const TempDir& dir) {
    auto session = StartGame(dir.path());
    session->engine().Frame(1.0f / 60);
    fuelrun::Player::Instance()->Money = 777;
    fuelrun::Player::Instance()->SavePlayer();
    engine::Settings::SetInt("touched", 1);
    engine::Settings::Save();
}
}  // namespace

TEST(FolderPolicy, TheTemporariesOfInterruptedWritesGoAtTheNextStartWithoutFollowingLinks) {
    TempDir dir, outside;
    const std::string victim = outside.file("victim");
    Write(victim, "precious");
    struct Entry {
        const char* name;
        std::function<void(const std::string&)> make;
        bool stays;
    };
    auto file = [](const std::string& p) { Write(p, "half a write"); };
    auto link = [&](const std::string& p) { fs::create_symlink(victim, p); };
    const Entry entries[] = {
        {"ps.korvsv.tmp-4242-1", file, false},
        {"settings.cfg.tmp-4242-2", file, false},
        {"controls.cfg.tmp-17-3", file, false},
        {"links.cfg.tmp-4242-3", file, false},
        {"ads.cfg.tmp-99-1", file, false},
        {"ps.korvsv.before-upgrade-20260101-120000.tmp-5-1", file, false},
        {"ps.korvsv.tmp", file, false},  // the one name of older builds
        {"settings.cfg.tmp-1-1", link, false},
        {"folder.tmp-1-1", [](const std::string& p) { fs::create_directory(p); }, true},
        {"notes.tmp-mine", file, true},  // not a name the game gives
        {"ps.korvsv.reset-20260101-120000", file, true},
    };
    for (const Entry& e : entries) e.make(dir.file(e.name));
    {
        auto session = StartGame(dir.path());
        session->engine().Frame(1.0f / 60);
    }
    for (const Entry& e : entries)
        EXPECT_EQ(fs::exists(fs::symlink_status(dir.file(e.name))), e.stays) << e.name;
    EXPECT_EQ(ReadFile(victim), "precious");
}

TEST(FolderPolicy, WritesReachOutsideTheFoldersOnlyThroughALinkedSaveOrSettingsFileReplacedWhole) {
    struct Planted {
        const char* what;
        const char* name;  // in the data folder
        std::function<void(const std::string& inside, const std::string& outside)> plant;
        bool outsideExistsAfter;
        bool outsideReplaced;  // holds a whole new file of the game's
    };
    auto linkTo = [](std::string contents) {
        return [contents](const std::string& in, const std::string& out) {
            Write(out, contents);
            fs::create_symlink(out, in);
        };
    };
    auto linkToFile = linkTo("the player's own");
    const std::vector<std::uint8_t> save = fuelrun::EncodeSaveFile(fuelrun::PlayerData::FirstStart());
    auto linkToNothing = [](const std::string& in, const std::string& out) { fs::create_symlink(out, in); };
    const Planted cases[] = {
        {"the log linked to a missing file", "fuelrun.log", linkToNothing, false, false},
        {"the log linked to a file", "fuelrun.log", linkToFile, true, false},
#ifndef __EMSCRIPTEN__  // node's file layer makes no hard links
        {"the log hard-linked to a file",
         "fuelrun.log",
         [](const std::string& in, const std::string& out) {
             Write(out, "the player's own");
             fs::create_hard_link(out, in);
         },
         true, false},
#endif
        {"the save linked to a missing file", "ps.korvsv", linkToNothing, false, false},
        {"the links linked to a missing file", "links.cfg", linkToNothing, false, false},
        {"the controls linked to a missing file", "controls.cfg", linkToNothing, false, false},
        {"the save linked to a file", "ps.korvsv", linkTo(std::string(save.begin(), save.end())), true, true},
        {"the settings linked to a file", "settings.cfg", linkToFile, true, true},
    };
    for (const Planted& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir, outside;
        const std::string inside = dir.file(c.name), target = outside.file("target");
        c.plant(inside, target);
        const std::string before = fs::exists(target) ? ReadFile(target) : "";
        PlayAndSave(dir);
        EXPECT_EQ(fs::exists(target), c.outsideExistsAfter);
        if (!c.outsideExistsAfter) continue;
        if (c.outsideReplaced) {
            EXPECT_NE(ReadFile(target), before);
            EXPECT_EQ(ReadFile(target), ReadFile(inside)) << "read through the link, the game's whole file";
            EXPECT_TRUE(fs::is_symlink(inside)) << "the player's link stays";
        } else {
            EXPECT_EQ(ReadFile(target), before) << "nothing appended";
        }
        for (const auto& e : fs::directory_iterator(outside.path()))
            EXPECT_EQ(e.path().filename(), "target") << "no temporary left beside the target";
    }
}
