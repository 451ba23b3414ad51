#pragma once
// The audio backend of headless runs: nothing is heard, but every mixer change and
// every start, stop and one-shot is written down, so tests can see what a player
// would hear.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {
class Engine;
}

namespace backends {

struct AudioEvent {
    enum class Kind { Level, Play, Stop, OneShot };
    Kind kind;
    std::string name;   // the parameter for Level, the clip otherwise
    std::string group;  // the source's mixer group ("Master" when it has none)
    float value = 0;    // decibels for Level, the volume otherwise
};

class HeadlessAudio : public engine::AudioBackend {
public:
    void Attached(engine::Audio& audio) override;
    void Detached() override { audio_ = nullptr; }
    void MixerLevelChanged(const std::string& parameter, float decibels) override;
    void SourceStarted(engine::AudioSource& source) override;
    void SourceStopped(engine::AudioSource& source) override;
    void OneShot(engine::AudioSource& source, const engine::AudioClip& clip, float volumeScale) override;

    // The latest events, oldest first: a long headless run keeps only the last
    // kKeptEvents (and half as many just after it passes them), so its memory stays flat.
    const std::vector<AudioEvent>& events() const { return events_; }
    void ClearEvents() {
        events_.clear();
        plays_.clear();
    }
    static constexpr std::size_t kKeptEvents = 4096;
    // The last level set for a parameter (0 dB when it was never set).
    float level(const std::string& parameter) const;
    // The clip a source of that group plays now, or empty.
    std::string playingIn(const std::string& group) const;
    // How many times a clip was started or played as a one-shot (since ClearEvents).
    int timesPlayed(const std::string& clip) const;

private:
    void Record(AudioEvent event);
    engine::Audio* audio_ = nullptr;
    std::map<std::string, float> levels_;
    std::vector<AudioEvent> events_;
    std::map<std::string, int> plays_;
};

// Installs a recording backend in the engine's audio hub and returns it.
HeadlessAudio* InstallHeadlessAudio(engine::Engine& engine);

}  // namespace backends
