// What a start does with every state the settings and the save can be in: a save
// that reads is never replaced, a damaged one is kept aside, one that cannot be read
// for the moment is left alone.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/file_io.h"
#include "engine/paths.h"
#include "engine/settings_store.h"
#include "profile/player.h"
#include "profile/save_system.h"
#include "test_support.h"

using namespace fuelrun;
using testing_support::ReadFile;
using testing_support::StartGame;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

enum class SettingsState { Present, Missing, Damaged, WindowsLineEndings, Unwritable };
enum class SaveState {
    Valid,
    Damaged,
    Missing,
    UnreadableForAMoment,
    Unreadable,
    ReadStopsShort,        // a flaky device: every read ends before the file does
    NotFoundThoughThere,   // every open fails with ENOENT, the file in its place
    DamagedAndStuck,       // damaged, in a folder where nothing can be renamed
};
constexpr SaveState kSaveStates[] = {SaveState::Valid,          SaveState::Damaged,
                                     SaveState::Missing,        SaveState::UnreadableForAMoment,
                                     SaveState::Unreadable,     SaveState::ReadStopsShort,
                                     SaveState::NotFoundThoughThere, SaveState::DamagedAndStuck};

const char* Name(SettingsState s) {
    const char* names[] = {"settings present", "settings missing", "settings damaged", "settings with CRLF",
                           "settings unwritable"};
    return names[static_cast<int>(s)];
}
const char* Name(SaveState s) {
    const char* names[] = {"save valid",      "save damaged",         "save missing",
                           "save unreadable for a moment", "save unreadable", "save read stops short",
                           "save not found though there",  "save damaged and stuck"};
    return names[static_cast<int>(s)];
}

class StartupStatesTest : public ::testing::Test {
protected:
    void TearDown() override { ClearFaults(); }
    static void ClearFaults() {
        engine::SetReadFailures("", 0, 0);
        engine::SetShortReads("", 0, 0);
        engine::SetRenameFailures(0, 0);
    }
    std::string SavePath() const { return dir.file("ps.korvsv"); }
    std::string SettingsPath() const { return dir.file("settings.cfg"); }

    // A played profile (424242 money) and its settings, then the two states applied.
    void Prepare(SettingsState settings, SaveState save) {
        {
            auto session = StartGame(dir.path());
            session->engine().Frame(1.0f / 60);
            Player::Instance()->Money = 424242;
            Player::Instance()->SavePlayer();
        }
        goodSave = ReadFile(SavePath());
        const std::string text = ReadFile(SettingsPath());
        switch (settings) {
            case SettingsState::Present: break;
            case SettingsState::Missing: fs::remove(SettingsPath()); break;
            case SettingsState::Damaged: std::ofstream(SettingsPath(), std::ios::binary) << "\x01garbage\n"; break;
            case SettingsState::WindowsLineEndings: {
                std::string crlf;
                for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
                std::ofstream(SettingsPath(), std::ios::binary) << crlf << "\r\n\r\n";
                break;
            }
            case SettingsState::Unwritable:  // neither read nor written: a folder in its place
                fs::remove(SettingsPath());
                fs::create_directories(SettingsPath() + "/x");
                break;
        }
        switch (save) {
            case SaveState::Valid: break;
            case SaveState::Damaged:
            case SaveState::DamagedAndStuck:
                goodSave = goodSave.substr(0, 700);
                std::ofstream(SavePath(), std::ios::binary) << goodSave;
                if (save == SaveState::DamagedAndStuck) engine::SetRenameFailures(EROFS, 1000);
                break;
            case SaveState::Missing: fs::remove(SavePath()); break;
            case SaveState::UnreadableForAMoment: engine::SetReadFailures(SavePath(), EIO, 2); break;
            case SaveState::Unreadable: engine::SetReadFailures(SavePath(), EIO, 1000); break;
            case SaveState::ReadStopsShort: engine::SetShortReads(SavePath(), 100, 1000); break;
            case SaveState::NotFoundThoughThere: engine::SetReadFailures(SavePath(), ENOENT, 1000); break;
        }
    }
    std::vector<std::string> Named(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
        return out;
    }

    TempDir dir;
    std::string goodSave;
};

TEST_F(StartupStatesTest, AReadableSaveIsNeverReplacedAndADamagedOneIsKeptAside) {
    for (SettingsState settings : {SettingsState::Present, SettingsState::Missing, SettingsState::Damaged,
                                   SettingsState::WindowsLineEndings, SettingsState::Unwritable}) {
        for (SaveState save : kSaveStates) {
            SCOPED_TRACE(std::string(Name(settings)) + ", " + Name(save));
            fs::remove_all(dir.path());
            fs::create_directories(dir.path());
            Prepare(settings, save);
            engine::Log::ClearMemory();
            auto session = StartGame(dir.path());
            session->engine().Frame(1.0f / 60);
            Player& p = *Player::Instance();
            // A purchase-sized change and its save, as play would make.
            p.bestScore = 7;
            p.SavePlayer();
            ClearFaults();

            switch (save) {
                case SaveState::Valid:
                case SaveState::UnreadableForAMoment:
                    EXPECT_EQ(p.Money, 424242);
                    EXPECT_EQ(SaveSystem::LoadPlayer()->money, 424242);
                    break;
                case SaveState::Damaged: {
                    EXPECT_EQ(p.Money, 5000);
                    const auto kept = Named("ps.korvsv.damaged-");
                    ASSERT_EQ(kept.size(), 1u);
                    EXPECT_EQ(ReadFile(kept[0]), goodSave);
                    break;
                }
                case SaveState::Missing: EXPECT_EQ(p.Money, 5000); break;
                case SaveState::Unreadable:
                case SaveState::ReadStopsShort:
                case SaveState::NotFoundThoughThere:
                case SaveState::DamagedAndStuck:
                    EXPECT_EQ(p.Money, 5000) << "plays on a new profile in memory";
                    EXPECT_EQ(ReadFile(SavePath()), goodSave) << "never written over";
                    EXPECT_TRUE(Named("ps.korvsv.damaged-").empty()) << "never moved";
                    EXPECT_TRUE(engine::Log::Contains("left alone for the rest of this run"));
                    break;
            }
            if (settings == SettingsState::Missing && save == SaveState::Valid) {
                EXPECT_TRUE(engine::Log::Contains("loaded it and stored the marker again"));
                EXPECT_EQ(engine::SettingsStore(SettingsPath()).GetInt("firstOpen"), 1);
            }
            EXPECT_TRUE(Named("ps.korvsv.tmp").empty());
        }
    }
}

}  // namespace
