// The cost of the sound of a chase: the player's car (engine, tyres), police cars
// with their sirens, 20 traffic cars and the drive's music with the chase layer, all
// in the world and mixed by OpenAL Soft on a loopback device, per 10 ms of sound
// (480 frames at 48 kHz, the positions and levels brought up to date before each).
#include <benchmark/benchmark.h>

#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "backends/openal/al_scene.h"
#include "backends/openal/openal_audio.h"
#include "backends/sound/audio_sounds.h"
#include "backends/sound/music_making.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "shell/game_sounds.h"

namespace {
namespace sounds = fuelrun::sounds;

struct Chase {
    engine::Engine engine;
    std::vector<engine::AudioSource*> sources;

    engine::AudioSource* Add(const engine::AudioClip& clip, engine::Vec3 at, bool spatial, float volume) {
        engine::GameObject* o = engine.CreateObject(clip.name);
        o->transform().localPosition = at;
        auto* s = o->AddComponent<engine::AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->spatial = spatial;
        s->minDistance = 12;
        s->volume = volume;
        s->outputAudioMixerGroup = spatial ? &engine.audio().mixer().sfx() : &engine.audio().mixer().music();
        s->Play();
        sources.push_back(s);
        return s;
    }

    Chase(int trafficCars, int police) {
        engine::Log::SetEcho(false);
        engine.CreateObject("camera")->AddComponent<engine::AudioListener>();
        Add(sounds::GameMusic, {}, false, 1);
        Add(sounds::ChaseMusic, {}, false, 0.6f);
        for (const auto* clip : {&sounds::Engine, &sounds::EngineOff, &sounds::TyreSqueal, &sounds::TyreScrub})
            Add(*clip, {0, 0, 6.5f}, true, 0.5f);
        for (int i = 0; i < police; ++i) {
            Add(sounds::Engine, {3.0f + 4 * i, 0, -20}, true, 0.6f);
            Add(sounds::Siren, {3.0f + 4 * i, 0, -20}, true, 0.9f);
        }
        for (int i = 0; i < trafficCars; ++i)
            Add(sounds::EngineOff, {float(i % 5) * 15 - 30, 0, float(i / 5) * 25 - 40}, true, 0.3f);
        for (auto& name : backends::GameSoundNames()) backends::GameSoundSamples(name);  // made before timing
    }
};

void BM_MixAChasePer10Ms(benchmark::State& state) {
    Chase chase(int(state.range(0)), int(state.range(1)));
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device || !render) {
        state.SkipWithError("no loopback device");
        return;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, backends::kRecordingRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    {
        backends::AlScene scene(device, attributes, nullptr);
        for (auto* s : chase.sources) scene.Start(chase.engine.audio(), *s);
        std::vector<float> out(480 * 2);
        float t = 0;
        for (auto _ : state) {
            t += 0.01f;
            chase.sources[2]->pitch = 1 + 0.5f * std::sin(t);  // revving
            chase.sources[6]->gameObject().transform().localPosition = {3, 0, -20 + 30 * std::sin(t * 0.3f)};
            chase.engine.audio().FrameEnd(0.01f);  // speeds for the Doppler
            scene.Sync(chase.engine.audio());
            render(device, out.data(), 480);
            benchmark::DoNotOptimize(out.data());
        }
        state.counters["voices"] = scene.voiceCount();
    }
    alcCloseDevice(device);
}
// 20 traffic cars and one police car; and with four police cars.
BENCHMARK(BM_MixAChasePer10Ms)->Args({20, 1})->Args({20, 4})->Unit(benchmark::kMicrosecond);

void BM_RenderDriveMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(backends::RenderGameSound("music_drive", 48000));
}
BENCHMARK(BM_RenderDriveMusic)->Unit(benchmark::kMillisecond)->Iterations(2);

// The music made a frame's slice at a time, as the device does it: the longest
// slices are what a frame can lose to it (on a shared machine the very longest is
// often a wait for the processor).
void BM_MusicSlices(benchmark::State& state) {
    const engine::AudioClip* clips[] = {&sounds::MenuMusic, &sounds::GameMusic, &sounds::ChaseMusic};
    std::string name = clips[state.range(0)]->name;
    std::vector<double> times;
    for (auto _ : state) {
        std::vector<float> buf(static_cast<size_t>(64 * 48000), 0.0f);
        backends::music::PieceMaking making(
            state.range(0) == 0 ? backends::music::GarageScore()
                                : state.range(0) == 1 ? backends::music::DriveScore() : backends::music::ChaseLayerScore(),
            std::move(buf), 48000);
        bool done = false;
        while (!done) {
            auto t0 = std::chrono::steady_clock::now();
            done = making.Step(backends::kMusicWorkPerFrame);
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            times.push_back(ms);
        }
        benchmark::DoNotOptimize(making.Take());
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double share) { return times[std::min(times.size() - 1, size_t(share * times.size()))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["longest_ms"] = times.back();
    state.counters["slices"] = double(times.size()) / double(state.iterations());
    state.SetLabel(name);
}
BENCHMARK(BM_MusicSlices)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every clip made in one go, as a first play without slices makes it.
void BM_RenderEachClip(benchmark::State& state) {
    std::string name = backends::GameSoundNames()[size_t(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(backends::RenderGameSound(name, 48000));
    state.SetLabel(name);
}
BENCHMARK(BM_RenderEachClip)->DenseRange(0, 20)->Unit(benchmark::kMillisecond)->Iterations(2);
}  // namespace
