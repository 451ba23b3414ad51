/*
 * Connects the engine's audio to an SDL device. InstallSdlAudio() starts SDL audio, opens the
 * device, hands the backend to the engine and then lets the device run. The engine's hooks start
 * and stop mixer voices and keep a list of what each voice belongs to; UpdateVoices() uses that
 * list to refresh gain and pitch. SDL's audio thread calls Callback, which shares the mixer with
 * the hooks, so these take the device lock before touching it.
 */
#include "backends/sdl/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/audio_sounds.h"
#include "backends/sdl/audio_voice_mixer.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace backends {

namespace {

class SdlAudioBackend : public engine::AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override {
        if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback
        // Balances the SDL_InitSubSystem in InstallSdlAudio(), also when Open() failed and there
        // is no device to close.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open(std::string& why) {
        SDL_AudioSpec want{}, have{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioBackend::Callback;
        want.userdata = this;
        // The device may choose its own rate and channel count, so the values in have are the ones
        // to use. The sample format may not change, which lets Callback write floats.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (!device_) {
            why = SDL_GetError();
            return false;
        }
        rate_ = have.freq;
        channels_ = std::max<int>(have.channels, 1);
        // Every sound is made now, before the device runs: making a music loop takes
        // longer than one output buffer lasts.
        for (const auto& name : GameSoundNames()) SamplesOf(name);
        return true;
    }
    void Resume() { SDL_PauseAudioDevice(device_, 0); }

    void Attached(engine::Audio& audio) override {
        // Has to be set before any voice starts, because GroupGain() returns 0 without it.
        audio_ = &audio;
        Locked lock(device_);
        // Picks up sources that were already playing before this backend was attached.
        for (auto* s : audio.PlayingSources()) StartVoice(*s);
    }
    void Detached() override {
        Locked lock(device_);
        mixer_.StopAll();
        // Drops the source and group pointers along with the voices, so nothing from the detached
        // audio is read later.
        voices_.clear();
        audio_ = nullptr;
    }
    // The arguments are not needed: every voice's gain is worked out again from the current group
    // levels.
    void MixerLevelChanged(const std::string&, float) override { UpdateVoices(); }
    void SourceStarted(engine::AudioSource& source) override {
        Locked lock(device_);
        // A source has one tracked clip voice, so starting it again replaces the old voice instead
        // of layering a second.
        StopVoiceOf(&source);
        StartVoice(source);
    }
    void SourceStopped(engine::AudioSource& source) override {
        Locked lock(device_);
        StopVoiceOf(&source);
    }
    void OneShot(engine::AudioSource& source, const engine::AudioClip& clip, float volumeScale) override {
        Locked lock(device_);
        // The group's gain is left out of the stored volume so that it can be applied afresh
        // later. Volume 0.8 with scale 0.5 is stored as 0.4; a group gain of 0.5 sends 0.2 to the
        // mixer, and 0.4 once the group is back at 1.
        float volume = source.volume * volumeScale;
        auto id = mixer_.Start(SamplesOf(clip.name), volume * GroupGain(source.outputAudioMixerGroup), source.pitch, false);
        // The null source keeps StopVoiceOf() from finding this voice, so stopping the source lets
        // its one-shots ring out.
        if (id) voices_.push_back({id, nullptr, source.outputAudioMixerGroup, volume, source.pitch});
    }
    void SourceGone(engine::AudioSource& source) override {
        Locked lock(device_);
        StopVoiceOf(&source);
        // Clears any pointer still left to the source, as UpdateVoices() would otherwise read from
        // it on the next frame.
        for (auto& v : voices_)
            if (v.source == &source) v.source = nullptr;
    }
    void FrameEnd(float) override { UpdateVoices(); }

private:
    // A sound that plays: a source's clip follows the source's volume and pitch; a
    // one-shot keeps its own volume. Both follow their group's level.
    struct Tracked {
        VoiceMixer::VoiceId id;
        engine::AudioSource* source;  // the clip's source; null for a one-shot
        engine::AudioMixerGroup* group;
        float volume;
        float pitch;
    };

    // Holds off the audio callback for the length of a scope. StartVoice() and StopVoiceOf() do
    // not lock themselves and rely on the caller holding one of these.
    struct Locked {
        explicit Locked(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
        ~Locked() { SDL_UnlockAudioDevice(device); }
        SDL_AudioDeviceID device;
    };

    static void Callback(void* userdata, Uint8* stream, int bytes) {
        auto* self = static_cast<SdlAudioBackend*>(userdata);
        float* out = reinterpret_cast<float*>(stream);
        // Bytes to floats to frames: 8192 bytes are 2048 floats, or 1024 frames on two channels.
        int frames = bytes / static_cast<int>(sizeof(float)) / self->channels_;
        self->mono_.resize(static_cast<size_t>(frames));
        self->mixer_.Mix(self->mono_.data(), frames);
        // The mix is mono, so each value is repeated on however many channels the device has.
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < self->channels_; ++c) out[i * self->channels_ + c] = self->mono_[static_cast<size_t>(i)];
    }

    float GroupGain(const engine::AudioMixerGroup* group) const {
        return audio_ ? audio_->mixer().GroupGain(group) : 0.0f;
    }

    VoiceMixer::Samples SamplesOf(const std::string& name) {
        auto it = cache_.find(name);
        if (it != cache_.end()) return it->second;
        auto samples = std::make_shared<const std::vector<float>>(RenderGameSound(name, rate_));
        if (samples->empty()) engine::Log::Warning("there is no sound named '" + name + "'; it plays silently");
        // Empty results are cached too, so an unknown name is rendered and warned about only once.
        cache_[name] = samples;
        return samples;
    }

    void StartVoice(engine::AudioSource& s) {
        auto id = mixer_.Start(SamplesOf(s.clip.name), s.volume * GroupGain(s.outputAudioMixerGroup), s.pitch, s.loop);
        if (id) voices_.push_back({id, &s, s.outputAudioMixerGroup, s.volume, s.pitch});
    }

    void StopVoiceOf(engine::AudioSource* s) {
        auto it = std::find_if(voices_.begin(), voices_.end(), [s](const Tracked& t) { return t.source == s; });
        if (it == voices_.end()) return;
        mixer_.Stop(it->id);
        voices_.erase(it);
    }

    void UpdateVoices() {
        Locked lock(device_);
        // Finished voices go first, so the list does not grow with every one-shot and the loop
        // below only sets voices that were still playing.
        voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                     [this](const Tracked& t) { return !mixer_.Playing(t.id); }),
                      voices_.end());
        for (auto& t : voices_) {
            // Clip voices re-read their source each time, so changes to its volume, pitch or group
            // are heard without a separate call. One-shots keep the values they started with.
            if (t.source) {  // the engine sound's pitch follows the revs here
                t.group = t.source->outputAudioMixerGroup;
                t.volume = t.source->volume;
                t.pitch = t.source->pitch;
            }
            mixer_.Set(t.id, t.volume * GroupGain(t.group), t.pitch);
        }
    }

    SDL_AudioDeviceID device_ = 0;
    int rate_ = 48000;
    int channels_ = 2;
    engine::Audio* audio_ = nullptr;
    VoiceMixer mixer_;
    std::vector<float> mono_;
    std::vector<Tracked> voices_;
    std::map<std::string, VoiceMixer::Samples> cache_;
};

}  // namespace

bool InstallSdlAudio(engine::Engine& engine) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("no sound: the audio system did not start (") + SDL_GetError() + ")");
        return false;
    }
    // Where the system lists no device at all, opening the default one only makes the
    // sound library print its own complaints (-1: the system cannot tell, so try).
    if (SDL_GetNumAudioDevices(0) == 0) {
        engine::Log::Warning("no sound: no audio device is listed");
        // No backend exists yet to do this in its destructor, so this path must leave the audio
        // system itself.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    auto backend = std::make_shared<SdlAudioBackend>();
    std::string why;
    if (!backend->Open(why)) {
        engine::Log::Warning("no sound: no audio device could be opened (" + why + ")");
        return false;  // the backend's destructor leaves the audio system again
    }
    // The shared pointer is moved away on the next line, so a plain one is kept for Resume(). The
    // device stays paused until the backend has been handed over.
    SdlAudioBackend* raw = backend.get();
    engine.audio().SetBackend(std::move(backend));
    raw->Resume();
    return true;
}

}  // namespace backends
