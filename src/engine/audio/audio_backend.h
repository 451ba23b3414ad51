#pragma once
// What turns the game's sounds into output. The engine's audio hub tells its backend
// about every start, stop, one-shot and mixer change as it happens; FrameEnd runs
// once per frame with the real (unscaled) frame time, where a backend reads the
// volume, pitch and place of the sources that play. Headless runs install a backend
// that only records; the window installs one that makes sound; --audio-out adds a
// renderer beside either (Audio::AddRenderer) that hears the same calls.
#include <string>

namespace engine {

class Audio;
class AudioSource;
struct AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Installed: the hub's current mixer levels and playing sources are readable now.
    virtual void Attached(Audio& audio) {}
    virtual void Detached() {}
    virtual void MixerLevelChanged(const std::string& parameter, float decibels) {}
    virtual void SourceStarted(AudioSource& source) {}
    virtual void SourceStopped(AudioSource& source) {}  // also when a clip ran out
    virtual void OneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {}
    virtual void SourceGone(AudioSource& source) {}     // destroyed; forget the pointer
    virtual void FrameEnd(float unscaledDt) {}
};

}  // namespace engine
