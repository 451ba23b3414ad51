// The profile: first start against second start, money, and the developer keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/engine.h"
#include "engine/paths.h"
#include "engine/settings_store.h"
#include "garage/car_table.h"
#include "profile/player.h"
#include "profile/save_system.h"
#include "test_support.h"

using namespace fuelrun;
using testing_support::ReadFile;
using testing_support::StartGame;
using testing_support::TempDir;

namespace {
// Gives each test its own data folder and one game session running in it. A test that needs a
// second start resets the session, edits the files left in the folder if it wants to, and starts
// again, so that what carries over can only come from disk.
class PlayerTest : public ::testing::Test {
protected:
    std::string SavePath() const { return dir.file("ps.korvsv"); }
    // Assigning to session builds the new game before the old one is destroyed. A restart
    // therefore needs session.reset() first, or two games would exist at once over the same
    // folder.
    Player& StartAndRunFirstFrame(bool dev = false) {
        session = StartGame(dir.path(), dev);
        session->engine().Frame(1.0f / 60);
        Player* p = Player::Instance();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Declared before session because members are destroyed in reverse order: the game goes first,
    // while its folder object is still there.
    TempDir dir;
    std::unique_ptr<app::GameSession> session;
};
}  // namespace

TEST_F(PlayerTest, FirstStartBuildsSavesAndMarksTheDefaultProfile) {
    Player& p = StartAndRunFirstFrame();
    EXPECT_EQ(p.Money, 5000);
    EXPECT_EQ(p.currentCar, 0);
    for (const CarRecord& car : Cars()) {
        // The table holds pointers to members, and the plain dot binds tighter than .*, so this
        // reads the flag that car.owned names inside p. Only car number 1 may be owned.
        EXPECT_EQ(p.*car.owned, car.number == 1) << car.number;
        EXPECT_EQ(p.*car.color, "green") << car.number;
        EXPECT_FALSE(p.*car.turbo);
        for (int s = 0; s < kStatCount; ++s)
            EXPECT_EQ(StatLevel(car, p, *CarUpgradeManager::Instance(), static_cast<Stat>(s)), 0) << car.number;
    }
    // Level 0 does not mean a stored value of 0: the loop above finds level 0 for each stat, while
    // car 1's own fields hold its starting figures.
    EXPECT_EQ(p.car_1_Upgrade_Speed, 160);
    EXPECT_EQ(p.car_1_Upgrade_Acceleration, 1800);
    EXPECT_EQ(p.car_1_Upgrade_Handling, 2000);
    EXPECT_EQ(p.car_1_Upgrade_Fuel, 90);
    EXPECT_EQ(p.preferred_controlType, 1);
    EXPECT_EQ(p.preferred_effectVolume, -20.0f);
    EXPECT_EQ(p.preferred_musicVolume, -10.0f);
    EXPECT_EQ(p.settings_qualityLevel, 1);
    // The whole file adds up as 17 bytes of header, 76 of library record, 2151 of class record,
    // 306 of values and 1 end byte.
    EXPECT_EQ(ReadFile(SavePath()).size(), 2551u);
    EXPECT_EQ(engine::Settings::GetInt("firstOpen"), 1);
    // A separate store reads settings.cfg afresh, so a marker held only in memory would fail here.
    EXPECT_EQ(engine::SettingsStore(dir.file("settings.cfg")).GetInt("firstOpen"), 1) << "the marker is on disk";
}

TEST_F(PlayerTest, SecondStartLoadsEveryFieldFromTheSave) {
    StartAndRunFirstFrame();
    // The first game must be gone before the save is replaced by hand. Its settings.cfg stays
    // behind with the marker, which makes the next start a second one.
    session.reset();
    PlayerData stored = PlayerData::FirstStart();
    stored.money = 123456;
    stored.currentCar = 4;
    stored.car_57_Upgrade_Turbo = true;
    stored.car_9_CurrentColor = "chrome";
    // The audio manager rounds the music level to whole decibels when it starts, so the
    // fractional level is the effects one.
    stored.preferred_effectVolume = -33.5f;
    stored.preferred_musicVolume = -33.0f;
    // SaveRecord takes no folder, so the data folder has to be set before it is called.
    engine::Paths::SetDataDirOverride(dir.path());
    ASSERT_TRUE(SaveSystem::SaveRecord(stored));

    Player& p = StartAndRunFirstFrame();
    // Comparing the complete record catches a field that loading or copying forgets, without
    // listing the fields here.
    EXPECT_EQ(PlayerData(p), stored);
}

TEST_F(PlayerTest, DamagedSaveIsKeptAsideAndPlayStartsFromANewProfile) {
    StartAndRunFirstFrame();
    session.reset();
    // 900 of the 2551 bytes end the file inside the class record, which spans offsets 93 to 2243,
    // so no member value is left to read.
    std::string damaged = ReadFile(SavePath()).substr(0, 900);
    // The temporary stream is flushed and closed at the end of this statement, before the next
    // start opens the file.
    std::ofstream(SavePath(), std::ios::binary) << damaged;

    Player& p = StartAndRunFirstFrame();
    EXPECT_EQ(p.Money, 5000);
    EXPECT_TRUE(p.car_1_owned);
    EXPECT_EQ(p.car_4_CurrentColor, "green");
    bool keptAside = false;
    // rfind with position 0 is a starts-with check, so the copy's name may carry a suffix. The
    // contents must match too, byte for byte.
    for (auto& f : std::filesystem::directory_iterator(dir.path()))
        if (f.path().filename().string().rfind("ps.korvsv.damaged", 0) == 0)
            keptAside = ReadFile(f.path().string()) == damaged;
    EXPECT_TRUE(keptAside);
}

TEST_F(PlayerTest, MarkerWithoutSaveLogsAndStartsFromANewProfile) {
    StartAndRunFirstFrame();
    session.reset();
    // Only the save goes. The marker in settings.cfg remains, so the game expects a save and has
    // to report that it is missing.
    std::filesystem::remove(SavePath());
    Player& p = StartAndRunFirstFrame();
    EXPECT_TRUE(engine::Log::Contains("Save file not found in " + dir.path() + "/ps.korvsv"));
    EXPECT_EQ(p.Money, 5000);
}

TEST_F(PlayerTest, TakeMoneyNeedsTheWholePriceAndSavesOnlyOnSuccess) {
    Player& p = StartAndRunFirstFrame();
    p.Money = 1000;
    // Read after Money is set, so a difference found below can only come from TakeMoney.
    std::string before = ReadFile(SavePath());
    EXPECT_FALSE(p.TakeMoney(1001));
    EXPECT_EQ(p.Money, 1000);
    EXPECT_EQ(ReadFile(SavePath()), before) << "a failed payment saves nothing";
    // A price equal to the balance is still affordable: 1000 - 1000 leaves 0.
    EXPECT_TRUE(p.TakeMoney(1000));
    EXPECT_EQ(p.Money, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer()->money, 0);
}

TEST_F(PlayerTest, GiveMoneyStopsAtTheLimitsAndSaves) {
    Player& p = StartAndRunFirstFrame();
    const auto max = std::numeric_limits<std::int32_t>::max();
    struct Case { std::int32_t start, given, expected; };
    // Sums outside the 32-bit range stop at its ends. max - 5 plus 10 would pass the top by 5 and
    // gives max; min + 1 plus -10 would pass the bottom by 9 and gives min. Adding directly in 32
    // bits would be signed overflow, which C++ leaves undefined.
    for (Case c : {Case{5000, 2500, 7500}, Case{max - 5, 10, max}, Case{max, max, max},
                   Case{std::numeric_limits<std::int32_t>::min() + 1, -10, std::numeric_limits<std::int32_t>::min()}}) {
        p.Money = c.start;
        p.GiveMoney(c.given);
        EXPECT_EQ(p.Money, c.expected) << c.start << " + " << c.given;
        EXPECT_EQ(SaveSystem::LoadPlayer()->money, c.expected);
    }
}

TEST_F(PlayerTest, DeveloperKeysExistOnlyInDeveloperMode) {
    StartAndRunFirstFrame(false);
    auto& e = session->engine();
    e.input().Press(engine::Key::V);
    e.Frame(1.0f / 60);
    EXPECT_EQ(Player::Instance()->Money, 5000);
    // Each key is let go before the next is pressed, so each frame tests one key alone.
    e.input().Release(engine::Key::V);
    e.input().Press(engine::Key::Delete);
    e.Frame(1.0f / 60);
    EXPECT_TRUE(engine::Settings::HasKey("firstOpen"));
}

TEST_F(PlayerTest, DeveloperMoneyKeyAddsTenMillionAndDeleteMakesTheNextStartAFirstStart) {
    Player& p = StartAndRunFirstFrame(true);
    auto& e = session->engine();
    e.input().Press(engine::Key::V);
    e.Frame(1.0f / 60);
    // The first-start 5000 plus 10,000,000.
    EXPECT_EQ(p.Money, 10005000);
    EXPECT_TRUE(engine::Log::Contains("GİRİŞ FONKSİYONU ÇALIŞTI"));
    EXPECT_EQ(SaveSystem::LoadPlayer()->money, 10005000);

    // Taken before Delete is pressed, for comparison with the file that is moved aside.
    const std::string played = ReadFile(SavePath());
    e.input().Release(engine::Key::V);
    e.input().Press(engine::Key::Delete);
    e.Frame(1.0f / 60);
    EXPECT_FALSE(engine::Settings::HasKey("firstOpen"));
    EXPECT_FALSE(engine::SettingsStore(dir.file("settings.cfg")).HasKey("firstOpen")) << "wiped on disk at once";
    std::string keptAs;
    for (auto& f : std::filesystem::directory_iterator(dir.path()))
        if (f.path().filename().string().rfind("ps.korvsv.reset-", 0) == 0) keptAs = f.path().string();
    // Stops the test here if no such file was found, since the next line would otherwise read an
    // empty path.
    ASSERT_FALSE(keptAs.empty()) << "the save is moved aside, not lost";
    EXPECT_EQ(ReadFile(keptAs), played);
    // Whatever happens before the next start, it is a first start.
    e.input().Release(engine::Key::Delete);
    // The same key wrote a save earlier in this test. After the wipe it must not, or a save would
    // lie in the folder again before the next start.
    e.input().Press(engine::Key::V);
    e.Frame(1.0f / 60);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    session.reset();
    Player& again = StartAndRunFirstFrame(true);
    EXPECT_EQ(again.Money, 5000) << "a wiped settings store means a first start";
}
