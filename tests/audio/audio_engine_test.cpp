// The engine's mixer and sound sources, heard through the recording backend.
#include <gtest/gtest.h>

#include "backends/headless/headless_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"

using backends::AudioEvent;
using engine::AudioMixer;

namespace {
// Each test gets its own engine, with the recording backend put in by SetUp. The tests drive mixer
// and sources through the engine, then ask the backend what reached it. The fixture keeps the
// backend as a plain pointer and never deletes it.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        backend = backends::InstallHeadlessAudio(engine);
    }
    // Every call makes a new object with one source on it. The source goes to the effects group,
    // which is why the tests look for its clips under "SFX". It is returned stopped, so a test can
    // still change it before Play.
    engine::AudioSource* Source(engine::AudioClip clip, bool loop = false) {
        auto* s = engine.CreateObject("speaker")->AddComponent<engine::AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        s->outputAudioMixerGroup = &engine.audio().mixer().sfx();
        return s;
    }
    engine::Engine engine;
    backends::HeadlessAudio* backend = nullptr;
};
}  // namespace

TEST(AudioMixerTest, ExposesThreeLevelsInDecibelsAndRejectsOtherNames) {
    AudioMixer mixer;
    // Starts at 1, a value no level should report here, so a GetFloat that returned true without
    // writing its output would fail the comparison with 0.
    float db = 1;
    for (const char* name : {"masterVolume", "musicVolume", "sfxVolume"}) {
        ASSERT_TRUE(mixer.GetFloat(name, db)) << name;
        EXPECT_EQ(db, 0.0f) << name << " starts at full level";
    }
    EXPECT_TRUE(mixer.SetFloat("musicVolume", -12.7f));
    ASSERT_TRUE(mixer.GetFloat("musicVolume", db));
    EXPECT_FLOAT_EQ(db, -12.7f) << "levels are kept unchanged";

    EXPECT_FALSE(mixer.SetFloat("MusicVolume", -5)) << "names are case-sensitive";
    EXPECT_FALSE(mixer.GetFloat("voiceVolume", db));

    mixer.SetFloat("sfxVolume", -200);
    mixer.GetFloat("sfxVolume", db);
    EXPECT_EQ(db, AudioMixer::kSilenceDb) << "below silence is silence";
}

TEST(AudioMixerTest, GroupGainMultipliesTheGroupAndMasterLevels) {
    AudioMixer mixer;
    EXPECT_EQ(mixer.GroupGain(&mixer.music()), 1.0f);
    // Level to gain is 10^(dB/20), so -6.0206 dB is a factor of 0.5. With the master lowered by
    // the same amount below, music passes both factors, 0.5 * 0.5 = 0.25, while effects pass the
    // master's alone.
    mixer.SetFloat("musicVolume", -6.0206f);
    EXPECT_NEAR(mixer.GroupGain(&mixer.music()), 0.5f, 1e-4);
    mixer.SetFloat("masterVolume", -6.0206f);
    EXPECT_NEAR(mixer.GroupGain(&mixer.music()), 0.25f, 1e-4);
    EXPECT_NEAR(mixer.GroupGain(&mixer.sfx()), 0.5f, 1e-4) << "master governs the effects too";
    EXPECT_NEAR(mixer.GroupGain(nullptr), 0.5f, 1e-4) << "no group plays through master";
    mixer.SetFloat("sfxVolume", -80);
    // The comparison is exact on purpose. By the plain formula -80 dB is 0.0001, and the halved
    // master would make it 0.00005, which a tolerance of 1e-4 would accept as zero.
    EXPECT_EQ(mixer.GroupGain(&mixer.sfx()), 0.0f) << "-80 dB is silent, not merely quiet";
    EXPECT_EQ(mixer.FindGroup("SFX"), &mixer.sfx());
    EXPECT_EQ(mixer.FindGroup("Voice"), nullptr);
}

TEST_F(AudioEngineTest, BackendRecordsLevelsAndPlayback) {
    engine.audio().mixer().SetFloat("sfxVolume", -20);
    EXPECT_EQ(backend->level("sfxVolume"), -20.0f);
    EXPECT_EQ(backend->level("musicVolume"), 0.0f);

    auto* s = Source({"horn", 0.5f});
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(backend->playingIn("SFX"), "horn");
    s->PlayOneShot({"click", 0.1f}, 0.5f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(backend->playingIn("SFX"), "");

    const auto& ev = backend->events();
    // Four events means that installing the backend left none of its own in the record, and that
    // the one-shot brings no stop event with it. The indices below rely on both.
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].kind, AudioEvent::Kind::Level);
    EXPECT_EQ(ev[1].kind, AudioEvent::Kind::Play);
    EXPECT_EQ(ev[2].kind, AudioEvent::Kind::OneShot);
    EXPECT_EQ(ev[2].name, "click");
    EXPECT_FLOAT_EQ(ev[2].value, 0.5f);
    EXPECT_EQ(ev[3].kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(ev[3].group, "SFX");
}

TEST_F(AudioEngineTest, ClipsPlayInRealTimeEvenWhileTheGameIsFrozen) {
    auto* once = Source({"game_over", 1.0f});
    auto* looped = Source({"music_drive", 1.0f}, true);
    once->Play();
    looped->Play();
    engine.clock().timeScale = 0;
    // 30 frames of 1/60 s are 0.5 s of real time. With the time scale at 0, a source that followed
    // game time would still stand at 0.
    engine.RunFrames(30, 1.0f / 60);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.5f, 1e-3);
    // Together 61 frames, about 1.017 s. The one frame beyond the clip's length keeps rounding in
    // the summed frame times from leaving the clip just short of its end.
    engine.RunFrames(31, 1.0f / 60);
    EXPECT_FALSE(once->isPlaying()) << "a clip that does not loop ends after its length";
    EXPECT_TRUE(looped->isPlaying());
    // The looped clip has run just as long, so its time must have wrapped round to about 0.017 s
    // instead of growing past the length.
    EXPECT_LT(looped->time(), 1.0f);
    EXPECT_EQ(backend->events().back().kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(backend->events().back().name, "game_over");
}

TEST_F(AudioEngineTest, SwitchedOffSourcesStopAndDoNotStart) {
    auto* s = Source({"engine", 1.0f}, true);
    s->Play();
    // The source loops, so it would not end by itself; the stop seen next can come only from
    // switching its object off.
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->PlayOneShot({"click", 0.1f});
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(backend->timesPlayed("click"), 0);

    auto* empty = Source({});
    empty->Play();
    EXPECT_FALSE(empty->isPlaying()) << "nothing to play";
}

TEST_F(AudioEngineTest, DestroyedSourcesLeaveTheHubAndSceneLoadsKeepTheLevels) {
    engine.RegisterScene("next", [](engine::Engine& e) { e.CreateObject("next"); });
    engine.audio().mixer().SetFloat("musicVolume", -30);
    auto* s = Source({"engine", 1.0f}, true);
    s->Play();
    engine.LoadSceneAsync("next");
    // One frame is enough to carry out the load and remove the old scene's objects. The source
    // pointer must not be used after this.
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(engine.audio().sources().empty());
    EXPECT_TRUE(engine.audio().PlayingSources().empty());
    float db = 0;
    engine.audio().mixer().GetFloat("musicVolume", db);
    EXPECT_EQ(db, -30.0f);
}

TEST_F(AudioEngineTest, ANewBackendSeesTheLevelsAlreadySet) {
    engine.audio().mixer().SetFloat("masterVolume", -6);
    // No level is set after this call, so the new backend can know -6 only by being given the
    // mixer's current levels as it is installed. The old backend's address is compared, but
    // nothing is read from it any more.
    auto* replacement = backends::InstallHeadlessAudio(engine);
    EXPECT_NE(replacement, backend);
    EXPECT_EQ(replacement->level("masterVolume"), -6.0f);
}
