// The music made a frame's slice at a time: the same samples as made in one go, and
// a source whose piece is still being made starts once it is, in step with the time
// it waited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sound/audio_sounds.h"
#include "backends/sound/music_making.h"
#include "shell/game_sounds.h"
#ifndef __EMSCRIPTEN__
#include <AL/alc.h>
#include <AL/alext.h>

#include "backends/openal/al_scene.h"
#include "backends/openal/openal_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#endif

namespace {
namespace s = fuelrun::sounds;
constexpr int kRate = backends::kGameSoundRate;

TEST(MusicMakingTest, SlicesMakeTheSameSamplesAsOneGo) {
    const struct {
        const engine::AudioClip* clip;
        backends::music::Score (*score)();
    } pieces[] = {{&s::MenuMusic, backends::music::GarageScore},
                  {&s::GameMusic, backends::music::DriveScore},
                  {&s::ChaseMusic, backends::music::ChaseLayerScore}};
    // Odd slices cut notes' runs and the passes mid-buffer; the frame's slice is the game's.
    for (long work : {9973L, backends::kMusicWorkPerFrame}) {
        for (const auto& piece : pieces) {
            SCOPED_TRACE(piece.clip->name + " in slices of " + std::to_string(work));
            backends::music::PieceMaking making(piece.score(), std::vector<float>(size_t(piece.clip->length * kRate)),
                                                kRate);
            EXPECT_FALSE(making.Step(work)) << "a slice is not the whole piece";
            EXPECT_TRUE(making.Take().empty()) << "nothing handed out half made";
            while (!making.Step(work)) {
            }
            EXPECT_EQ(making.Take(), backends::RenderGameSound(piece.clip->name, kRate));
        }
    }
}

TEST(MusicMakingTest, APieceBegunInSlicesIsFinishedWhenFirstAskedFor) {
    backends::MakeGameSoundAhead(s::GameMusic.name, backends::kMusicWorkPerFrame);
    EXPECT_EQ(backends::GameSoundSamples(s::GameMusic.name), backends::RenderGameSound(s::GameMusic.name, kRate));
    EXPECT_TRUE(backends::GameSoundReady(s::GameMusic.name));
    EXPECT_FALSE(backends::GameSoundMadeInSlices(s::Click.name)) << "a click is made whole";
    EXPECT_TRUE(backends::MakeGameSoundAhead(s::Click.name, 1));
    EXPECT_TRUE(backends::GameSoundReady(s::Click.name));
}

#ifndef __EMSCRIPTEN__
// A scene on a loopback device, as the player's device has it: music in slices.
struct SlicedScene {
    engine::Engine engine;
    ALCdevice* device = nullptr;
    std::unique_ptr<backends::AlScene> scene;

    SlicedScene() {
        engine::Log::SetEcho(false);
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        device = open ? open(nullptr) : nullptr;
        if (!device) return;
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, backends::kRecordingRate, 0};
        scene = std::make_unique<backends::AlScene>(device, attributes, nullptr);
        scene->MakeMusicInSlices(backends::kMusicWorkPerFrame);
    }
    ~SlicedScene() {
        scene.reset();
        if (device) alcCloseDevice(device);
    }
    engine::AudioSource* Music(const engine::AudioClip& clip, bool loop) {
        auto* src = engine.CreateObject(clip.name)->AddComponent<engine::AudioSource>();
        src->clip = clip;
        src->loop = loop;
        src->outputAudioMixerGroup = &engine.audio().mixer().music();
        return src;
    }
};

TEST(MusicMakingTest, MusicNotMadeYetStartsOnceItIsAsFarInAsItWaited) {
    SlicedScene t;
    if (!t.scene || !t.scene->ok()) GTEST_SKIP() << "no OpenAL loopback device";
    // The chase layer: made by no other test in this program before this one.
    if (backends::GameSoundReady(s::ChaseMusic.name)) GTEST_SKIP() << "made already by an earlier test";
    engine::AudioSource* layer = t.Music(s::ChaseMusic, true);
    engine::AudioSource* stopped = t.Music(s::ChaseMusic, false);
    t.scene->Start(t.engine.audio(), *layer);
    t.scene->Start(t.engine.audio(), *stopped);
    EXPECT_EQ(t.scene->waitingCount(), 2);
    EXPECT_EQ(t.scene->voiceCount(), 0) << "no frame waits for the whole piece";
    t.scene->Stop(*stopped);
    const float dt = 1.0f / 60;
    int frames = 0;
    while (t.scene->waitingCount() > 0 && frames < 10000) {
        t.scene->Advance(t.engine.audio(), dt);
        ++frames;
    }
    EXPECT_GT(frames, 10) << "made over many frames";
    EXPECT_EQ(t.scene->voiceCount(), 1) << "the source stopped while waiting never starts";
    EXPECT_NEAR(t.scene->OffsetOf(*layer), frames * dt, 0.01f) << "in step with what began beside it";
    EXPECT_EQ(t.scene->OffsetOf(*stopped), -1.0f);
}
#endif

}  // namespace
