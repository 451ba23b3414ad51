#pragma once
// The game's sounds on one OpenAL device: each playing source of the audio hub is an
// OpenAL source with the clip's buffer, its volume times its mixer groups' gains,
// its pitch, and (for sounds in the world) its place and speed, heard from the
// listener with distance roll-off and Doppler. A scene can take only the sources of
// one mixer group, which is how --audio-out records each group on its own.
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
class Audio;
class AudioSource;
class AudioMixerGroup;
struct AudioClip;
}  // namespace engine

namespace backends {

class AlScene {
public:
    // Makes a context on the device; only, when set, keeps the sources of that group
    // (and of no other). The device stays the caller's.
    AlScene(ALCdevice* device, const ALCint* attributes, const engine::AudioMixerGroup* only);
    ~AlScene();
    AlScene(const AlScene&) = delete;
    AlScene& operator=(const AlScene&) = delete;
    bool ok() const { return context_ != nullptr; }

    // With a budget, a piece of music not made yet is made a slice per frame (about
    // `work` samples' worth) rather than all at once, and the source starts once it
    // is, as far into it as the time waited; each frame between, a slice of the next
    // piece a player will need. 0 (the default) makes every clip when first played.
    void MakeMusicInSlices(long work) { sliceWork_ = work; }

    void Start(const engine::Audio& audio, engine::AudioSource& source);
    void Stop(engine::AudioSource& source);
    void OneShot(const engine::Audio& audio, engine::AudioSource& source, const engine::AudioClip& clip,
                 float volumeScale);
    void Gone(engine::AudioSource& source);
    void StopAll();
    // Levels, pitches, places and the listener, as they are now.
    void Sync(const engine::Audio& audio);
    // dt seconds have passed: the next slice of music, and the sources it was for.
    void Advance(const engine::Audio& audio, float dt);
    int waitingCount() const { return int(waiting_.size()); }
    // How far into its clip the source is playing, in seconds; -1 if it is not.
    float OffsetOf(const engine::AudioSource& source) const;
    int voiceCount() const { return int(voices_.size()); }

private:
    struct Voice {
        ALuint id = 0;
        engine::AudioSource* source = nullptr;  // null once the source is gone
        const engine::AudioMixerGroup* group = nullptr;
        bool oneShot = false;
        float volumeScale = 1;
    };
    // A source whose music is still being made, and how long it has waited.
    struct Waiting {
        engine::AudioSource* source = nullptr;
        double waited = 0;
    };
    bool Takes(const engine::AudioSource& source) const;
    void Begin(const engine::Audio& audio, engine::AudioSource& source, double into);
    ALuint BufferOf(const std::string& clip);
    void Current() const;
    void Place(const engine::Audio& audio, Voice& v);
    void Release(Voice& v);

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    const engine::AudioMixerGroup* only_;
    std::map<std::string, ALuint> buffers_;
    std::vector<Voice> voices_;
    std::vector<Waiting> waiting_;
    long sliceWork_ = 0;
};

}  // namespace backends
