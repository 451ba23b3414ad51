// The game's sound: every game sound rendered without an audio device, and the
// voice mixer's limiter.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "backends/headless/headless_audio.h"
#include "backends/sound/audio_sounds.h"
#include "backends/sound/audio_synth.h"
#include "backends/sound/audio_voice_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "shell/game_sounds.h"

using backends::VoiceMixer;

namespace {
// Samples per second for every render here; a clip of half a second is 24000 samples.
constexpr int kRate = 48000;

// The largest difference between neighbouring samples, used as a measure of clicks and jumps. A
// buffer with fewer than two samples gives 0.
float LargestStep(const std::vector<float>& buf) {
    float step = 0;
    for (size_t i = 1; i < buf.size(); ++i) step = std::max(step, std::abs(buf[i] - buf[i - 1]));
    return step;
}

}  // namespace

TEST(AudioSynthesisTest, EveryGameSoundIsAudibleUnclippedAndAsLongAsItsClip) {
    namespace s = fuelrun::sounds;
    const engine::AudioClip clips[] = {s::MenuMusic,  s::GameMusic, s::ChaseMusic, s::Click,      s::Pickup,     s::Ready,
                                       s::Go,         s::HurryUp,   s::GameOver,   s::Engine,     s::EngineOff,
                                       s::Turbo,      s::Nitro,     s::TyreSqueal, s::TyreScrub,  s::Scrape,
                                       s::ImpactTap,  s::ImpactCrunch, s::Pump,    s::Repair,     s::Siren};
    EXPECT_EQ(backends::GameSoundNames().size(), std::size(clips));
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip.name);
        std::vector<float> buf = backends::RenderGameSound(clip.name, kRate);
        ASSERT_EQ(buf.size(), static_cast<size_t>(clip.length * kRate));
        bool finite = true;
        for (float x : buf) finite = finite && std::isfinite(x);
        EXPECT_TRUE(finite);
        EXPECT_GT(backends::synth::Rms(buf), 0.02f) << "not silent";
        EXPECT_LE(backends::synth::Peak(buf), 0.8f) << "headroom left for the mix";
        EXPECT_EQ(buf, backends::RenderGameSound(clip.name, kRate)) << "the same sound on every run";
    }
    EXPECT_TRUE(backends::RenderGameSound("horn", kRate).empty());
}

TEST(AudioSynthesisTest, LoopsJoinWithoutAJump) {
    namespace s = fuelrun::sounds;
    for (const auto* clip : {&s::MenuMusic, &s::GameMusic, &s::ChaseMusic, &s::Engine, &s::EngineOff, &s::Turbo, &s::Nitro, &s::TyreSqueal,
                             &s::TyreScrub, &s::Scrape, &s::Pump, &s::Siren}) {
        SCOPED_TRACE(clip->name);
        std::vector<float> buf = backends::RenderGameSound(clip->name, kRate);
        float seam = std::abs(buf.front() - buf.back());
        EXPECT_LE(seam, LargestStep(buf)) << "the seam is no harsher than the sound itself";
    }
}

TEST(AudioSynthesisTest, EnvelopeRisesHoldsAndFades) {
    // Rises for 0.1 s, falls for 0.1 s to a level of 0.5 and fades for 0.2 s after release. The
    // second argument of At is the moment of release: at 1.1 s with release at 1 s, half the fade
    // is over and 0.5 has become 0.25.
    backends::synth::Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_EQ(env.At(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(env.At(0.1f, 1), 1.0f);
    EXPECT_FLOAT_EQ(env.At(0.5f, 1), 0.5f);
    EXPECT_FLOAT_EQ(env.At(1.1f, 1), 0.25f);
    EXPECT_EQ(env.At(1.2f, 1), 0.0f);
    // Released at 0.05 s, halfway up the rise, at 0.5. The time asked for is 0.1 s later, half of
    // the fade, which leaves 0.25. A fade from the full level would give 0.5.
    EXPECT_FLOAT_EQ(env.At(0.15f, 0.05f), 0.25f) << "released during the attack, fades from where it was";
}

TEST(VoiceMixerTest, PitchScalesTheSpeedAndTheEngineSoundFollowsIt) {
    auto engineLoop = std::make_shared<const std::vector<float>>(backends::RenderGameSound("engine", kRate));
    const auto& clip = *engineLoop;
    VoiceMixer mixer;
    std::vector<float> idle(kRate / 2), revved(kRate / 2);
    auto id = mixer.Start(engineLoop, 1, 1.0f, true);
    mixer.Mix(idle.data(), static_cast<int>(idle.size()));
    EXPECT_FLOAT_EQ(idle[1000], clip[1000]);
    mixer.Set(id, 1, 2.0f);  // revs up: twice the speed, so an octave higher
    mixer.Mix(revved.data(), static_cast<int>(revved.size()));
    // The first mix used 24000 samples, so frame i reads sample 24000 + 2i, wrapped by the clip's
    // length. Positions carry on over Mix calls and a pitch change does not restart the clip.
    for (size_t i : {0u, 777u, 12000u, 23999u})
        EXPECT_FLOAT_EQ(revved[i], clip[(idle.size() + 2 * i) % clip.size()]) << "frame " << i << ", across the loop's end";
    mixer.Set(id, 1, 1.5f);
    mixer.Mix(revved.data(), 2);
    // The voice has now moved on by 24000 + 48000 samples and stands at 24000 in the loop. Frame 1
    // at a pitch of 1.5 falls on 24001.5, midway between two samples, hence their average.
    EXPECT_FLOAT_EQ(revved[1], 0.5f * (clip[24001] + clip[24002])) << "between samples it interpolates";
    EXPECT_TRUE(mixer.Playing(id)) << "a loop plays on";
}

TEST(VoiceMixerTest, ClipsEndAfterTheirSamplesAndStoppedVoicesAreSilent) {
    auto clip = std::make_shared<const std::vector<float>>(100, 0.5f);
    VoiceMixer mixer;
    std::vector<float> out(80);
    auto fast = mixer.Start(clip, 1, 2.0f, false);
    mixer.Mix(out.data(), 40);
    EXPECT_FLOAT_EQ(out[10], 0.5f);
    // The first 40 frames used 80 of the 100 samples, and the last 20 fill frames 0 to 9, so frame
    // 10 is the first silent one. It held 0.5 before, which shows that Mix overwrites the buffer
    // and does not add to it.
    mixer.Mix(out.data(), 40);
    EXPECT_EQ(out[10], 0.0f) << "twice the speed ends after half the frames";
    EXPECT_FALSE(mixer.Playing(fast));
    // Looped, so that the silence can come only from Stop and not from the clip running out.
    auto stopped = mixer.Start(clip, 1, 1, true);
    mixer.Stop(stopped);
    mixer.Mix(out.data(), 80);
    EXPECT_EQ(backends::synth::Peak(out), 0.0f);
    EXPECT_EQ(mixer.Start(std::make_shared<const std::vector<float>>(), 1, 1, false), 0u) << "nothing to play";
}

TEST(VoiceMixerTest, LevelChangesGlideAndTheSumNeverClips) {
    auto loud = std::make_shared<const std::vector<float>>(1000, 0.9f);
    VoiceMixer mixer;
    auto id = mixer.Start(loud, 1, 1, true);
    std::vector<float> out(100);
    mixer.Set(id, 0, 1);  // muted: the next buffer fades to nothing
    mixer.Mix(out.data(), 100);
    EXPECT_GT(out.front(), 0.5f);
    EXPECT_LT(out.back(), 0.02f);
    // 0.9 spread over 100 frames is about 0.009 per frame, well within the limit; an instant cut
    // would show as a single step of 0.9.
    EXPECT_LE(LargestStep(out), 0.02f);
    // Five voices at 0.9 add up to 4.5, far beyond full scale. The result must stay within 1 and
    // yet remain loud, so a limiter that turned everything down too far would fail as well.
    for (int i = 0; i < 5; ++i) mixer.Start(loud, 1, 1, true);
    mixer.Mix(out.data(), 100);
    EXPECT_LE(backends::synth::Peak(out), 1.0f);
    EXPECT_GT(backends::synth::Peak(out), 0.9f);
}

// The music plays a minute before it repeats, never falls silent, and has no sample
// jumps harsher than its drums' softened edges.
TEST(AudioSynthesisTest, MusicRunsAMinuteWithoutGapsOrHarshSteps) {
    namespace s = fuelrun::sounds;
    for (const auto* clip : {&s::MenuMusic, &s::GameMusic, &s::ChaseMusic}) {
        SCOPED_TRACE(clip->name);
        EXPECT_GE(clip->length, 60.0f);
        std::vector<float> buf = backends::RenderGameSound(clip->name, kRate);
        size_t run = 0, longest = 0;
        for (float x : buf) {
            // What a 16-bit file holds as zero.
            run = std::abs(x) < 0.5f / 32768 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_LE(longest, size_t(kRate * 0.005)) << "samples of silence in a row";
        EXPECT_LE(LargestStep(buf), 0.12f);
        RecordProperty(clip->name + "_largest_step", std::to_string(LargestStep(buf)));
        RecordProperty(clip->name + "_longest_silence", std::to_string(longest));
        // Four sections: the second half is not the first again.
        std::vector<float> first(buf.begin(), buf.begin() + buf.size() / 2), second(buf.begin() + buf.size() / 2, buf.end());
        EXPECT_NE(first, second);
    }
}
