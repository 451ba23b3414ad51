// The audio manager of the running game: who sets which level and what the player
// then hears, as recorded by the headless audio backend.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backends/headless/headless_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "profile/player.h"
#include "shell/audio_sound_manager.h"
#include "shell/game_sounds.h"
#include "test_support.h"

using fuelrun::AudioSoundManager;
using fuelrun::Player;

namespace {
// Looked up as part of a log line, so it has to match the manager's message letter for letter,
// accents included.
constexpr const char* kEarlyRead = "singleton erken erişim hatası";

// Counts the lines that contain the text, not its occurrences, over everything the log holds in
// memory. A test that needs an exact count clears the log first.
int LogCount(const std::string& text) {
    int n = 0;
    for (auto& line : engine::Log::Lines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

// The calls each part of the game makes at its moment, in its order.
using Moment = std::function<void(AudioSoundManager&, Player&)>;
// Uses fixed levels and never reads the profile. Setting the music to 0 also overwrites the stored
// music preference, as the table below expects.
const Moment kGarageStarts = [](AudioSoundManager& a, Player&) {
    a.StartMenuMusic();
    a.SetSFXVolume(-80);
    a.SetMusicVolume(0);
    a.SetMasterVolume(0);
};
// The music must start before the levels are applied. A stored -12.7 is expected to end as -12,
// although SetMusicVolume alone passes a fraction on to the mixer; so the preference is already a
// whole number when the last call reads it.
const Moment kPlaySceneStarts = [](AudioSoundManager& a, Player& p) {
    a.StartGameMusic();
    a.SetSFXVolume(p.preferred_effectVolume);
    a.SetMusicVolume(p.preferred_musicVolume);
};
const Moment kPauseOpens = [](AudioSoundManager& a, Player&) { a.SetSFXVolume(-80); };
// Reads the preferences when it runs, not when the pause opened, so a slider moved in between
// takes effect here.
const Moment kPauseCloses = [](AudioSoundManager& a, Player& p) {
    a.SetSFXVolume(p.preferred_effectVolume);
    a.SetMusicVolume(p.preferred_musicVolume);
};
// Setting the music to -80 also writes -80 into the preference, so the player's earlier music
// level is lost until something sets it again.
const Moment kChaseGameOver = [](AudioSoundManager& a, Player&) {
    a.SetMusicVolume(-80);
    a.SetSFXVolume(-80);
};
// Writes the preference directly, past the manager, so the mixer does not move until a later
// moment applies it. The level is captured by value, as the returned function outlives this call.
Moment PauseSliderStores(float level) {
    return [level](AudioSoundManager&, Player& p) { p.preferred_musicVolume = level; };
}

// One row of the table: the stored levels to begin with, the moments to run in order, then what
// must hold afterwards. Rows are filled in by position, so moving a field silently changes the
// meaning of every row.
struct LevelCase {
    const char* name;
    float storedMusic, storedEffects;
    std::vector<Moment> moments;
    float music, effects, master;  // mixer levels afterwards
    float musicPreference;         // the profile's music level afterwards
    std::string playing;           // the clip in the music group
};

// Starts a whole game session on a temporary directory, so the tests meet the manager and the
// player as the start-up code makes them. SetUp runs one frame before it looks for either.
class AudioSoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = testing_support::StartGame(dir.path());
        session->engine().Frame(1.0f / 60);  // the start-up objects' first frame
        audio = session->engine().audio().backendAs<backends::HeadlessAudio>();
        ASSERT_NE(audio, nullptr);
        ASSERT_NE(Player::Instance(), nullptr);
        ASSERT_NE(AudioSoundManager::Instance(), nullptr);
    }
    // Declared before the session and so destroyed after it: the directory still exists while the
    // session shuts down.
    testing_support::TempDir dir;
    std::unique_ptr<app::GameSession> session;
    backends::HeadlessAudio* audio = nullptr;
};
}  // namespace

TEST_F(AudioSoundManagerTest, StartUpAppliesTheStoredLevelsOfAFreshProfile) {
    EXPECT_EQ(audio->level("musicVolume"), -10.0f);
    EXPECT_EQ(audio->level("sfxVolume"), -20.0f);
    EXPECT_EQ(audio->level("masterVolume"), 0.0f);
    EXPECT_EQ(audio->playingIn("Music"), "") << "music starts with the garage, not before";
    auto& m = *AudioSoundManager::Instance();
    EXPECT_EQ(m.asource, m.gameObject().GetComponent<engine::AudioSource>());
    EXPECT_EQ(m.music, &session->engine().audio().mixer().music());
    EXPECT_EQ(m.menuMusic, fuelrun::sounds::MenuMusic);
    EXPECT_EQ(m.gameMusic, fuelrun::sounds::GameMusic);
}

TEST_F(AudioSoundManagerTest, EachMomentLeavesTheLevelsAndPreferenceItShould) {
    const std::string garage = fuelrun::sounds::MenuMusic.name, drive = fuelrun::sounds::GameMusic.name;
    // The music preference keeps only the whole part, cut towards zero, while the mixer gets the
    // exact value: a slider at -25.5 gives a level of -25.5 and a preference of -25, not -26.
    const LevelCase cases[] = {
        {"garage entry ignores the stored music level", -30, -20, {kGarageStarts}, 0, -80, 0, 0, garage},
        {"play start applies the stored levels, music in whole dB", -12.7f, -15, {kPlaySceneStarts}, -12, -15, -5, -12,
         drive},
        {"pause mutes only the effects", -10, -20, {kPlaySceneStarts, kPauseOpens}, -10, -80, -5, -10, drive},
        {"closing the pause menu applies the slider's exact level", -10, -20,
         {kPlaySceneStarts, kPauseOpens, PauseSliderStores(-12.7f), kPauseCloses}, -12.7f, -20, -5, -12, drive},
        {"chase game over silences everything", -10, -20, {kPlaySceneStarts, kChaseGameOver}, -80, -80, -5, -80, drive},
        {"the garage after a chase plays at full level again", -10, -20,
         {kPlaySceneStarts, kChaseGameOver, kGarageStarts}, 0, -80, 0, 0, garage},
        {"garage slider moves the music at once", -10, -20,
         {kGarageStarts, [](AudioSoundManager& a, Player&) { a.SetMusicVolume(-25.5f); }}, -25.5f, -80, 0, -25, garage},
    };
    auto& manager = *AudioSoundManager::Instance();
    auto& player = *Player::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The preferences are written straight into the player, so the mixer still holds the
        // previous row's levels until the moments run. All rows share one session, which is why
        // both inputs are set again each time.
        player.preferred_musicVolume = c.storedMusic;
        player.preferred_effectVolume = c.storedEffects;
        manager.SetMasterVolume(-5);  // only the garage sets master back to full
        // In the pause row, play start leaves -10, the slider then stores -12.7 without a change
        // in sound, and closing sends -12.7 to the mixer while the preference drops to -12.
        for (const auto& moment : c.moments) moment(manager, player);
        EXPECT_FLOAT_EQ(audio->level("musicVolume"), c.music);
        EXPECT_FLOAT_EQ(audio->level("sfxVolume"), c.effects);
        EXPECT_FLOAT_EQ(audio->level("masterVolume"), c.master);
        EXPECT_FLOAT_EQ(player.preferred_musicVolume, c.musicPreference);
        EXPECT_EQ(audio->playingIn("Music"), c.playing);
    }
}

TEST_F(AudioSoundManagerTest, SwitchingMusicStopsTheOldClipFirst) {
    auto& m = *AudioSoundManager::Instance();
    m.StartMenuMusic();
    // Drops the start of the menu music from the record, so what follows is the switch alone.
    audio->ClearEvents();
    m.StartGameMusic();
    std::vector<std::string> playback;
    // Level changes are left out because only the order of stop and play matters: the old clip has
    // to end before the new one begins in the same group.
    for (auto& e : audio->events())
        if (e.kind != backends::AudioEvent::Kind::Level)
            playback.push_back((e.kind == backends::AudioEvent::Kind::Play ? "play " : "stop ") + e.name + " " + e.group);
    EXPECT_EQ(playback, (std::vector<std::string>{"stop music_garage Music", "play music_drive Music"}));
    EXPECT_TRUE(m.asource->loop);
}

TEST_F(AudioSoundManagerTest, ManagerAndLevelsOutlastSceneChanges) {
    auto& e = session->engine();
    e.RegisterScene("AudioTestScene", [](engine::Engine& en) { en.CreateObject("Scenery"); });
    AudioSoundManager::Instance()->StartMenuMusic();
    // -33 is neither the fresh profile's -20 nor the muted -80, so finding it after the load shows
    // that the level was kept and not applied anew.
    AudioSoundManager::Instance()->SetSFXVolume(-33);
    e.LoadSceneAsync("AudioTestScene");
    e.RunFrames(3, 1.0f / 60);
    ASSERT_NE(AudioSoundManager::Instance(), nullptr);
    EXPECT_EQ(audio->level("sfxVolume"), -33.0f);
    EXPECT_EQ(audio->playingIn("Music"), fuelrun::sounds::MenuMusic.name) << "the music plays on through the load";
}

TEST(AudioSoundManagerInstanceTest, ReadingBeforeCreationLogsOncePerRead) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    // Cleared after the engine is built, so that the counts begin at the first read below.
    engine::Log::ClearMemory();
    EXPECT_EQ(AudioSoundManager::Instance(), nullptr);
    EXPECT_EQ(LogCount(kEarlyRead), 1);
    EXPECT_EQ(AudioSoundManager::Instance(), nullptr);
    EXPECT_EQ(LogCount(kEarlyRead), 2);

    // The manager is available as soon as the component is added, with no frame in between. The
    // count staying at 2 shows that a successful read logs nothing.
    auto* m = engine.CreateObject("GameManager")->AddComponent<AudioSoundManager>();
    EXPECT_EQ(AudioSoundManager::Instance(), m);
    EXPECT_EQ(LogCount(kEarlyRead), 2);
    EXPECT_TRUE(m->gameObject().persistent());
    engine.Destroy(&m->gameObject());
    // The instance is read again only after a frame has run, when the destruction has taken
    // effect.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(AudioSoundManager::Instance(), nullptr) << "after destruction it is gone again";
    EXPECT_EQ(LogCount(kEarlyRead), 3);
}

TEST(AudioSoundManagerInstanceTest, WithoutAProfileOrAMusicSourceNothingBreaks) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    // There is no player and no audio source on the object, so the frame, the music start and the
    // volume change below all have to cope with both missing.
    auto* m = engine.CreateObject("GameManager")->AddComponent<AudioSoundManager>();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(m->asource, nullptr);
    m->StartMenuMusic();
    m->SetMusicVolume(-7);
    float db = 0;
    engine.audio().mixer().GetFloat("musicVolume", db);
    EXPECT_EQ(db, -7.0f) << "the mixer follows even with no profile to remember it";
}
