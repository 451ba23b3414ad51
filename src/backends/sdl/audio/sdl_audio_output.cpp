/*
 * Plays named sounds through one SDL audio device. Open() builds the mixer, opens the device,
 * fills a bank of synthesised clips and only then starts playback. From there SDL's audio thread
 * pulls stereo buffers through Fill, while the public calls look up a clip by name and change the
 * mixer under the device lock. The bank is written only in Open() and never read by the callback,
 * so lookups need no lock.
 */
#include "backends/sdl/audio/sdl_audio_output.h"

#include <SDL.h>

#include <map>

#include "backends/sdl/audio/sound_synth.h"
#include "backends/sdl/audio/voice_mixer.h"
#include "engine/log.h"

namespace backends {
namespace {
SdlAudioOutput* g_active = nullptr;
}

struct SdlAudioOutput::Impl {
    SDL_AudioDeviceID device = 0;
    int sampleRate = 48000;
    std::unique_ptr<VoiceMixer> mixer;
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> bank;

    // Runs on the audio thread.
    static void Fill(void* self, Uint8* stream, int bytes) {
        auto* m = static_cast<Impl*>(self);
        // The device gives a byte count and the mixer wants stereo frames: 8192 bytes at 8 bytes a
        // frame are 1024 frames.
        m->mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    }

    // Changes to the mixer happen with the audio thread held off.
    template <typename F>
    void Locked(F&& f) {
        // The lock keeps Fill from running while f works, so f should be short. Callers check
        // isOpen() first, as both the device and the mixer must exist here.
        SDL_LockAudioDevice(device);
        f(*mixer);
        SDL_UnlockAudioDevice(device);
    }

    std::shared_ptr<const SoundClip> Find(std::string_view name) const {
        auto it = bank.find(name);
        return it == bank.end() ? nullptr : it->second;
    }
};

SdlAudioOutput::SdlAudioOutput() : impl_(std::make_unique<Impl>()) {}

SdlAudioOutput::~SdlAudioOutput() {
    if (g_active == this) g_active = nullptr;
    // Closing the device ends the callbacks, and it must come before impl_ is destroyed because
    // Fill reads the mixer inside it.
    if (impl_->device) SDL_CloseAudioDevice(impl_->device);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open() {
    Impl& m = *impl_;
    if (m.device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    // Asking for the default device where the system lists none only makes the sound
    // library print its own complaints; -1 means the system cannot tell, so try.
    if (SDL_GetNumAudioDevices(0) == 0) {
        engine::Log::Info("no sound device; playing silently");
        return false;
    }
    SDL_AudioSpec want{}, got{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Impl::Fill;
    want.userdata = &m;
    // The mixer has to exist before the device opens, since the callback uses it without a null
    // check.
    m.mixer = std::make_unique<VoiceMixer>(want.freq);
    // With no allowed changes (the last 0), SDL converts to the hardware's format itself, so Fill
    // can count on stereo floats at the requested rate.
    m.device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (!m.device) {
        engine::Log::Info(std::string("no sound device: ") + SDL_GetError());
        return false;
    }
    for (const std::string& name : SynthesizedSoundNames())
        m.bank[name] = std::make_shared<const SoundClip>(SynthesizeSound(name, got.freq));
    // SDL opens a device paused, so nothing is pulled until the bank is complete.
    SDL_PauseAudioDevice(m.device, 0);
    g_active = this;
    return true;
}

bool SdlAudioOutput::isOpen() const { return impl_->device != 0; }

bool SdlAudioOutput::Play(std::string_view sound) {
    auto clip = impl_->Find(sound);
    if (!clip || !isOpen()) return false;
    impl_->Locked([&](VoiceMixer& m) { m.Play(clip); });
    return true;
}

bool SdlAudioOutput::PlayMusic(std::string_view loop) {
    auto clip = impl_->Find(loop);
    if (!clip || !isOpen()) return false;
    impl_->Locked([&](VoiceMixer& m) { m.PlayMusic(clip); });
    return true;
}

void SdlAudioOutput::StopMusic() {
    if (isOpen()) impl_->Locked([](VoiceMixer& m) { m.StopMusic(); });
}

bool SdlAudioOutput::SetVolume(std::string_view parameter, float db) {
    // Stays false when no device is open, so false can mean either an unknown parameter or no
    // sound.
    bool known = false;
    if (isOpen()) impl_->Locked([&](VoiceMixer& m) { known = m.SetVolume(parameter, db); });
    return known;
}

void SdlAudioOutput::SetEngine(bool running, float revs, float throttle) {
    if (!isOpen()) return;
    // One lock covers both calls, so a buffer is never mixed with the new running state and the
    // old revs.
    impl_->Locked([&](VoiceMixer& m) {
        m.hum().SetRunning(running);
        m.hum().Set(revs, throttle);
    });
}

SdlAudioOutput* SdlAudioOutput::Active() { return g_active; }

}  // namespace backends
