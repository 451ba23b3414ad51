// The synthesised sounds and the mixer that plays them.
#include <gtest/gtest.h>

#include <cmath>

#include "backends/sdl/audio/sound_synth.h"
#include "backends/sdl/audio/voice_mixer.h"

namespace {
// Renders sounds into float buffers and judges them by numbers: RMS for loudness, zero crossings
// for pitch, exact zero for silence. The mixer tests share a fixture whose clips are made at the
// mixer's own rate, and measure the left channel of what it mixes. Each mix carries on from the
// one before, so the order of calls within a test matters. The last test goes through the whole
// SDL output instead, checking return values and which instance is active.
constexpr int kRate = 48000;

// Covers the half-open range [from, to), with the end cut to the buffer's size. An empty range
// gives 0, the same as silence, so a silence check needs samples beyond its start.
float Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? float(std::sqrt(sum / double(to - from))) : 0;
}

// Moves the mixer on by the given number of frames. Its output is interleaved, so frame 3's left
// sample is at index 6.
std::vector<float> MixLeft(backends::VoiceMixer& m, int frames) {
    std::vector<float> stereo(size_t(frames) * 2);
    m.Mix(stereo.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) left[size_t(i)] = stereo[size_t(i) * 2];
    return left;
}

// Counts changes of sign, with zero taken as positive: {-1, 0, 1} counts once. A plain tone
// crosses twice a cycle, so over equal lengths the counts compare pitch.
int ZeroCrossings(const std::vector<float>& s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

TEST(SoundSynth, EveryNamedSoundIsAudibleAndInRange) {
    for (const std::string& name : backends::SynthesizedSoundNames()) {
        auto clip = backends::SynthesizeSound(name, kRate);
        ASSERT_FALSE(clip.samples.empty()) << name;
        EXPECT_GT(Rms(clip.samples), 0.02f) << name;
        for (float v : clip.samples) ASSERT_LE(std::abs(v), 1.0f) << name;
        // True only when the prefix is found at position 0.
        bool music = name.rfind("music_", 0) == 0;
        EXPECT_EQ(clip.loops, music) << name;
        EXPECT_LT(clip.seconds(), music ? 20.0 : 2.0) << name;
        if (music) {
            EXPECT_GT(clip.seconds(), 4.0) << name;
        }
    }
    EXPECT_TRUE(backends::SynthesizeSound("no_such_sound", kRate).samples.empty());
    EXPECT_TRUE(backends::SynthesizeSound("click", 0).samples.empty());
}

TEST(SoundSynth, DecibelLevels) {
    EXPECT_FLOAT_EQ(backends::DecibelsToGain(0), 1);
    // 10^(-6/20) is about 0.501.
    EXPECT_NEAR(backends::DecibelsToGain(-6), 0.501f, 1e-3);
    // Exactly zero, where the plain formula would still give 0.0001.
    EXPECT_EQ(backends::DecibelsToGain(-80), 0);   // the game's mute
    EXPECT_EQ(backends::DecibelsToGain(-120), 0);
    EXPECT_EQ(backends::DecibelsToGain(std::nanf("")), 0);
}

TEST(EngineHum, PitchFollowsRevsAndStopsWithTheEngine) {
    auto hum = [](float revs, bool running) {
        backends::EngineHum h;
        h.SetRunning(running);
        h.Set(revs, 1);
        // Zeroed beforehand, so a stopped engine must leave pure silence in it.
        std::vector<float> s(kRate, 0.0f);
        h.Render(s.data(), kRate, kRate);
        return std::vector<float>(s.begin() + kRate / 2, s.end());  // after the glide
    };
    auto idle = hum(0, true), high = hum(1, true);
    EXPECT_GT(Rms(idle), 0.01f);
    EXPECT_GT(ZeroCrossings(high), 2 * ZeroCrossings(idle));
    EXPECT_EQ(Rms(hum(1, false)), 0);
}

// A new fixture is built for each test, so volumes and playing voices don't carry over.
class VoiceMixerTest : public ::testing::Test {
protected:
    backends::VoiceMixer mixer{kRate};
    std::shared_ptr<const backends::SoundClip> click =
        std::make_shared<backends::SoundClip>(backends::SynthesizeSound("click", kRate));
    std::shared_ptr<const backends::SoundClip> music =
        std::make_shared<backends::SoundClip>(backends::SynthesizeSound("music_drive", kRate));
};

TEST_F(VoiceMixerTest, EffectsPlayOnceAndGo) {
    mixer.Play(click);
    EXPECT_EQ(mixer.effectsPlaying(), 1u);
    // The 100 extra frames give the silence check below something to measure after the click's
    // end.
    auto out = MixLeft(mixer, int(click->samples.size()) + 100);
    EXPECT_GT(Rms(out, 0, click->samples.size()), 0.02f);
    EXPECT_EQ(Rms(out, click->samples.size()), 0);
    EXPECT_EQ(mixer.effectsPlaying(), 0u);
    // Five more than the limit: the count must stop at the cap. Which voice gives way is not
    // checked.
    for (size_t i = 0; i < backends::VoiceMixer::kMaxVoices + 5; ++i) mixer.Play(click);
    EXPECT_EQ(mixer.effectsPlaying(), backends::VoiceMixer::kMaxVoices);
}

TEST_F(VoiceMixerTest, MusicLoopsWithoutEnding) {
    mixer.PlayMusic(music);
    int frames = int(music->samples.size()) + kRate;  // a second past the loop's end
    auto out = MixLeft(mixer, frames);
    EXPECT_GT(Rms(out, music->samples.size()), 0.01f);
    EXPECT_TRUE(mixer.musicPlaying());
    mixer.StopMusic();
    // Exact zero from the very next frame, so stopping leaves no fading tail.
    EXPECT_EQ(Rms(MixLeft(mixer, 1000)), 0);
}

TEST_F(VoiceMixerTest, LevelsMuteTheirGroupsAtMinus80) {
    mixer.PlayMusic(music);
    ASSERT_TRUE(mixer.SetVolume("musicVolume", -80));
    // Started after the music is muted, so the block mixed next holds the click from its
    // beginning.
    mixer.Play(click);
    auto effectsOnly = MixLeft(mixer, 1000);
    EXPECT_GT(Rms(effectsOnly), 0.01f);  // the click still sounds

    ASSERT_TRUE(mixer.SetVolume("sfxVolume", -80));
    ASSERT_TRUE(mixer.SetVolume("musicVolume", 0));
    mixer.Play(click);
    EXPECT_GT(Rms(MixLeft(mixer, 1000)), 0.01f);  // music again, no click

    ASSERT_TRUE(mixer.SetVolume("masterVolume", -80));
    // Gives the master level the engine's hum to silence as well as the music.
    mixer.hum().SetRunning(true);
    EXPECT_EQ(Rms(MixLeft(mixer, 4000)), 0);
    EXPECT_FALSE(mixer.SetVolume("voiceVolume", 0));
}

}  // namespace

#include <cstdlib>

#include "backends/sdl/audio/sdl_audio_output.h"
#include "window/outside_leak_check.h"

namespace {
// The driver is chosen through the environment before the output is opened, because SDL reads it
// when its audio starts. The variable belongs to the whole process, so it is removed at the end.
TEST(SdlAudioOutput, PlaysTheBankThroughADevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that needs no sound card
    {
        backends::SdlAudioOutput closed;
        EXPECT_FALSE(closed.Play("click"));  // never opened: nothing happens, nothing breaks
        EXPECT_EQ(backends::SdlAudioOutput::Active(), nullptr);
    }
    {
        backends::SdlAudioOutput out;
        // Stops the test on failure, as the calls below need an open device.
        ASSERT_TRUE(windowtest::OutsideLeakCheck([&] { return out.Open(); }));
        EXPECT_EQ(backends::SdlAudioOutput::Active(), &out);
        EXPECT_TRUE(out.Play("pickup"));
        EXPECT_FALSE(out.Play("no_such_sound"));
        EXPECT_TRUE(out.PlayMusic("music_garage"));
        EXPECT_TRUE(out.SetVolume("musicVolume", -80));
        EXPECT_FALSE(out.SetVolume("loudness", 0));
        out.SetEngine(true, 0.5f, 1);
        out.StopMusic();
    }
    // Leaving the scope destroyed the output, which must also withdraw it as the active one, or
    // the pointer would dangle.
    EXPECT_EQ(backends::SdlAudioOutput::Active(), nullptr);
    ::unsetenv("SDL_AUDIODRIVER");
}
}  // namespace
