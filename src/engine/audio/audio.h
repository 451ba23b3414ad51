#pragma once
// The engine's audio hub: the mixer, the sources that exist, and the backend that
// makes them heard. It belongs to the engine (Engine::audio()) and lives as long as
// the engine, so mixer levels outlast every scene.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

class Audio {
public:
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }

    // Replaces the backend (the old one is detached first); null leaves none.
    void SetBackend(std::shared_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }
    template <typename T>
    T* backendAs() const { return dynamic_cast<T*>(backend_.get()); }

    const std::vector<AudioSource*>& sources() const { return sources_; }
    std::vector<AudioSource*> PlayingSources() const;

    // The gain at which the last play (start or one-shot) of the clip called name
    // reached the output: the source's volume and scale times its group's gain.
    // Negative when the clip was never played in this hub's life.
    float LastPlayGain(const std::string& clipName) const;

    // Advances playback by real time: clips that do not loop end after their length.
    void FrameEnd(float unscaledDt);

private:
    friend class AudioSource;
    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void Started(AudioSource& s);
    void Stopped(AudioSource& s);
    void OneShot(AudioSource& s, const AudioClip& clip, float volumeScale);

    AudioMixer mixer_;
    std::vector<AudioSource*> sources_;
    std::shared_ptr<AudioBackend> backend_;
    std::map<std::string, float> lastPlayGain_;
};

}  // namespace engine
