/*
 * Keeps one decibel level per group in a map keyed by parameter name and works out linear gain
 * from it on demand. SetFloat writes a level and then tells the listener; GroupGain reads the
 * levels as it climbs from a group to master, so no stored gain can go stale.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer()
    : master_(*this, "Master", nullptr, "masterVolume"),
      music_(*this, "Music", &master_, "musicVolume"),
      sfx_(*this, "SFX", &master_, "sfxVolume"),
      interface_(*this, "Interface", &master_, "interfaceVolume") {
    for (auto* g : {&master_, &music_, &sfx_, &interface_}) parameters_[g->volumeParameter()] = 0.0f;
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) {
    for (auto* g : {&master_, &music_, &sfx_, &interface_})
        if (g->name() == name) return g;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    // Clamping would let NaN through, since comparisons with it are false, so it becomes silence
    // first.
    if (std::isnan(decibels)) decibels = kSilenceDb;
    it->second = std::clamp(decibels, kSilenceDb, kMaxDb);
    if (listener_) listener_(name, it->second);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    decibels = it->second;
    return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> names;
    for (auto& [name, value] : parameters_) names.push_back(name);
    return names;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The formula alone gives 0.0001 at -80 dB, so the floor is cut to exactly 0; -20 dB gives
    // 0.1.
    if (decibels <= kSilenceDb) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GroupGain(const AudioMixerGroup* group) const {
    if (!group) group = &master_;
    float gain = 1.0f;
    // Music at -20 dB under master at -20 dB comes to 0.1 x 0.1 = 0.01.
    for (const AudioMixerGroup* g = group; g; g = g->parent()) {
        float db = 0;
        GetFloat(g->volumeParameter(), db);
        gain *= DecibelsToGain(db);
    }
    return gain;
}

void AudioMixer::SetChangeListener(std::function<void(const std::string&, float)> listener) {
    listener_ = std::move(listener);
}

}  // namespace engine
