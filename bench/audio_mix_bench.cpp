// The audio device's callback budget: mixing one buffer of 1024 frames with the
// music, the engine loop and a handful of effects must take a small share of the
// buffer's 21 ms.
#include <benchmark/benchmark.h>

#ifdef FUELRUN_HAS_WINDOW
#include <memory>
#include <vector>

#include "backends/sound/audio_sounds.h"
#include "backends/sound/audio_voice_mixer.h"

static void BM_MixBuffer(benchmark::State& state) {
    const int rate = 48000;
    auto sound = [&](const char* name) {
        return std::make_shared<const std::vector<float>>(backends::RenderGameSound(name, rate));
    };
    backends::VoiceMixer mixer;
    mixer.Start(sound("music_drive"), 0.5f, 1.0f, true);
    auto engineVoice = mixer.Start(sound("engine"), 0.3f, 1.3f, true);
    auto click = sound("pickup");
    for (int i = 1; i < state.range(0); ++i) mixer.Start(click, 0.2f, 1.0f, true);
    std::vector<float> out(1024);
    float pitch = 1;
    for (auto _ : state) {
        pitch = pitch > 2.5f ? 1.0f : pitch + 0.01f;
        mixer.Set(engineVoice, 0.3f, pitch);
        mixer.Mix(out.data(), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(out.size()));
}
BENCHMARK(BM_MixBuffer)->Arg(2)->Arg(8)->Arg(16);

static void BM_RenderDriveMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(backends::RenderGameSound("music_drive", 48000));
}
BENCHMARK(BM_RenderDriveMusic)->Unit(benchmark::kMillisecond);
#endif
