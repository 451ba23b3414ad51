#pragma once
// The audio mixer: a master group with a music and an effects group below it. Each
// group's level is an exposed parameter in decibels ("masterVolume", "musicVolume",
// "sfxVolume"): 0 is full level, -80 is silence. A sound's loudness is its source
// volume times the gains of its group and every group above it. Scene loads never
// reset the mixer.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, std::string volumeParameter)
        : mixer_(&mixer), name_(std::move(name)), parent_(parent), volumeParameter_(std::move(volumeParameter)) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    // The exposed parameter that sets this group's level.
    const std::string& volumeParameter() const { return volumeParameter_; }

private:
    AudioMixer* mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    std::string volumeParameter_;
};

class AudioMixer {
public:
    static constexpr float kSilenceDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& master() { return master_; }
    AudioMixerGroup& music() { return music_; }
    AudioMixerGroup& sfx() { return sfx_; }
    // Button clicks: a path of their own beside the effects, so menus that silence the
    // drive's effects still click.
    AudioMixerGroup& interface() { return interface_; }
    // "Master", "Music", "SFX" or "Interface"; null for any other name.
    AudioMixerGroup* FindGroup(const std::string& name);

    // Exposed parameters by name. SetFloat clamps to [-80, 20] dB and returns false
    // (changing nothing) for a name the mixer does not expose.
    bool SetFloat(const std::string& name, float decibels);
    bool GetFloat(const std::string& name, float& decibels) const;
    std::vector<std::string> ExposedParameters() const;

    // The linear gain of a group including the groups above it; null means master.
    // -80 dB and below is exactly 0.
    float GroupGain(const AudioMixerGroup* group) const;
    static float DecibelsToGain(float decibels);

    // Called after every change of a parameter, with its name and new value (the
    // audio hub tells the backend).
    void SetChangeListener(std::function<void(const std::string&, float)> listener);

private:
    AudioMixerGroup master_;
    AudioMixerGroup music_;
    AudioMixerGroup sfx_;
    AudioMixerGroup interface_;
    std::map<std::string, float> parameters_;
    std::function<void(const std::string&, float)> listener_;
};

}  // namespace engine
