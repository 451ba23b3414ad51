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
#include "engine/math.h"

namespace engine {

class AudioListener;

// The listener's place, the way it faces and how it moves, for the sounds in the world.
struct ListenerPose {
    Vec3 position;
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
    Vec3 velocity;
};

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

    // A second output beside the backend (the recording of --audio-out): it hears
    // every start, stop, one-shot and level change the backend hears.
    void AddRenderer(std::shared_ptr<AudioBackend> renderer);
    void RemoveRenderer(const AudioBackend* renderer);
    template <typename T>
    T* rendererAs() const {
        for (auto& r : renderers_)
            if (auto* t = dynamic_cast<T*>(r.get())) return t;
        return nullptr;
    }

    const ListenerPose& listener() const { return listener_; }
    void ListenerOn(AudioListener* l);
    void ListenerOff(AudioListener* l);

    const std::vector<AudioSource*>& sources() const { return sources_; }
    std::vector<AudioSource*> PlayingSources() const;

    // The gain at which the last play (start or one-shot) of the clip called name
    // reached the output: the source's volume and scale times its group's gain.
    // Negative when the clip was never played in this hub's life.
    float LastPlayGain(const std::string& clipName) const;

    // Advances playback by real time: clips that do not loop end after their length.
    // The listener and the sources in the world take their places and speeds here.
    void FrameEnd(float unscaledDt);

private:
    friend class AudioSource;
    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void Started(AudioSource& s);
    void Stopped(AudioSource& s);
    void OneShot(AudioSource& s, const AudioClip& clip, float volumeScale);
    template <typename F>
    void Tell(F&& f) {
        if (backend_) f(*backend_);
        for (auto& r : renderers_) f(*r);
    }
    void Track(float dt);

    AudioMixer mixer_;
    std::vector<AudioSource*> sources_;
    std::shared_ptr<AudioBackend> backend_;
    std::vector<std::shared_ptr<AudioBackend>> renderers_;
    std::vector<AudioListener*> listeners_;  // the last is heard
    ListenerPose listener_;
    Vec3 lastListener_;
    bool listenerTracked_ = false;
    std::map<std::string, float> lastPlayGain_;
};

}  // namespace engine
