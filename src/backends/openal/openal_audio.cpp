#include "backends/openal/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#endif

#include <filesystem>
#include <memory>
#include <vector>

#include "backends/openal/al_scene.h"
#include "backends/sound/audio_sounds.h"
#include "backends/sound/audio_voice_mixer.h"
#include "backends/sound/wav_file.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace backends {

namespace {

// Hands every event of the hub to each of its scenes.
class AlBackend : public engine::AudioBackend {
public:
    void Attached(engine::Audio& audio) override {
        audio_ = &audio;
        for (auto& s : scenes_)
            for (auto* source : audio.PlayingSources()) s->Start(audio, *source);
    }
    void Detached() override {
        for (auto& s : scenes_) s->StopAll();
        audio_ = nullptr;
    }
    void SourceStarted(engine::AudioSource& source) override {
        if (audio_)
            for (auto& s : scenes_) s->Start(*audio_, source);
    }
    void SourceStopped(engine::AudioSource& source) override {
        for (auto& s : scenes_) s->Stop(source);
    }
    void OneShot(engine::AudioSource& source, const engine::AudioClip& clip, float volumeScale) override {
        if (audio_)
            for (auto& s : scenes_) s->OneShot(*audio_, source, clip, volumeScale);
    }
    void SourceGone(engine::AudioSource& source) override {
        for (auto& s : scenes_) s->Gone(source);
    }
    void FrameEnd(float dt) override {
        if (!audio_) return;
        for (auto& s : scenes_) {
            s->Advance(*audio_, dt);
            s->Sync(*audio_);
        }
    }

protected:
    engine::Audio* audio_ = nullptr;
    std::vector<std::unique_ptr<AlScene>> scenes_;
};

class DeviceBackend : public AlBackend {
public:
    ~DeviceBackend() override {
        scenes_.clear();
        if (device_) alcCloseDevice(device_);
    }
    bool Open(std::string& why) {
        device_ = alcOpenDevice(nullptr);
        if (!device_) {
            why = "no audio device could be opened";
            return false;
        }
#ifdef ALC_OUTPUT_LIMITER_SOFT
        // The limiter keeps a pile of loud sounds (a crash in a chase) from clipping.
        const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
#else
        const ALCint attributes[] = {0};
#endif
        scenes_.push_back(std::make_unique<AlScene>(device_, attributes, nullptr));
        if (!scenes_.back()->ok()) {
            why = "the audio device gave no context";
            return false;
        }
        scenes_.back()->MakeMusicInSlices(kMusicWorkPerFrame);
        return true;
    }

private:
    ALCdevice* device_ = nullptr;
};

#ifndef __EMSCRIPTEN__
// One loopback device per file: the whole mix, then each group alone.
class RecordingBackend : public AlBackend {
public:
    ~RecordingBackend() override {
        scenes_.clear();
        for (auto& t : tracks_)
            if (t->device) alcCloseDevice(t->device);
    }

    bool Open(engine::Audio& audio, const std::string& dir, std::string* why) {
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!open || !render_) {
            if (why) *why = "OpenAL has no loopback device to record on";
            return false;
        }
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        engine::AudioMixer& m = audio.mixer();
        const std::pair<const char*, const engine::AudioMixerGroup*> files[] = {
            {"mix.wav", nullptr}, {"music.wav", &m.music()}, {"effects.wav", &m.sfx()}, {"interface.wav", &m.interface()}};
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, kRecordingRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
        for (auto& [name, group] : files) {
            tracks_.push_back(std::make_unique<Track>());
            Track& track = *tracks_.back();
            track.device = open(nullptr);
            if (!track.device) {
                if (why) *why = "the loopback device did not open";
                return false;
            }
            scenes_.push_back(std::make_unique<AlScene>(track.device, attributes, group));
            if (!scenes_.back()->ok()) {
                if (why) *why = "the loopback device takes no 48 kHz float stereo";
                return false;
            }
            if (!track.file.Open(dir + "/" + name, kRecordingRate, 2, why)) return false;
        }
        return true;
    }

    void FrameEnd(float dt) override {
        AlBackend::FrameEnd(dt);
        // Whole samples per frame, the remainder carried on, so the files keep step
        // with the game's time however long each frame is.
        owed_ += double(dt > 0 ? dt : 0) * kRecordingRate;
        int frames = int(owed_);
        owed_ -= frames;
        if (frames <= 0) return;
        buffer_.resize(size_t(frames) * 2);
        for (auto& t : tracks_) {
            render_(t->device, buffer_.data(), frames);
            for (float& s : buffer_) s = VoiceMixer::Limit(s);
            t->file.Write(buffer_.data(), buffer_.size());
        }
    }

private:
    struct Track {
        ALCdevice* device = nullptr;
        WavWriter file;
    };
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
    std::vector<std::unique_ptr<Track>> tracks_;
    std::vector<float> buffer_;
    double owed_ = 0;
};
#endif

}  // namespace

bool InstallOpenAlAudio(engine::Engine& engine) {
    auto backend = std::make_shared<DeviceBackend>();
    std::string why;
    if (!backend->Open(why)) {
        engine::Log::Warning("no sound: " + why);
        return false;
    }
    engine.audio().SetBackend(std::move(backend));
    return true;
}

bool StartAudioRecording(engine::Engine& engine, const std::string& dir, std::string* why) {
#ifdef __EMSCRIPTEN__
    if (why) *why = "the browser cannot record the sound";
    return false;
#else
    auto backend = std::make_shared<RecordingBackend>();
    if (!backend->Open(engine.audio(), dir, why)) return false;
    engine.audio().AddRenderer(std::move(backend));
    return true;
#endif
}

}  // namespace backends
