/*
 * Keeps the list of sources, moves their playback positions on and passes starts, stops, one-shots
 * and mixer changes to the backend if there is one. FrameEnd itself decides when a clip is over,
 * so playback advances the same way with no backend attached.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace engine {

Audio::Audio() {
    // Reads backend_ at the time of each change, so a backend set later hears of level changes
    // without a new listener.
    mixer_.SetChangeListener([this](const std::string& name, float db) {
        if (backend_) backend_->MixerLevelChanged(name, db);
    });
}

// Detaches the backend while the mixer and the source list still exist.
Audio::~Audio() { SetBackend(nullptr); }

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    // Must come before the assignment, which may destroy the old backend by dropping the last
    // reference to it.
    if (backend_) backend_->Detached();
    backend_ = std::move(backend);
    if (backend_) backend_->Attached(*this);
}

std::vector<AudioSource*> Audio::PlayingSources() const {
    std::vector<AudioSource*> out;
    for (auto* s : sources_)
        if (s->playing_) out.push_back(s);
    return out;
}

void Audio::Register(AudioSource* s) {
    // A source listed twice would have its position advanced twice a frame.
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void Audio::Unregister(AudioSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
    if (backend_) backend_->SourceGone(*s);
}

float Audio::LastPlayGain(const std::string& clipName) const {
    auto it = lastPlayGain_.find(clipName);
    return it == lastPlayGain_.end() ? -1.0f : it->second;
}

void Audio::Started(AudioSource& s) {
    // A volume of 0.5 through a group gain of 0.8 is recorded as 0.4; a negative volume counts as
    // 0.
    lastPlayGain_[s.clip.name] = std::max(s.volume, 0.0f) * mixer_.GroupGain(s.outputAudioMixerGroup);
    if (backend_) backend_->SourceStarted(s);
}

void Audio::Stopped(AudioSource& s) {
    if (backend_) backend_->SourceStopped(s);
}

void Audio::OneShot(AudioSource& s, const AudioClip& clip, float volumeScale) {
    lastPlayGain_[clip.name] =
        std::max(s.volume, 0.0f) * std::max(volumeScale, 0.0f) * mixer_.GroupGain(s.outputAudioMixerGroup);
    if (backend_) backend_->OneShot(s, clip, volumeScale);
}

void Audio::FrameEnd(float unscaledDt) {
    for (size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* s = sources_[i];
        if (!s->playing_) continue;
        float length = s->clip.length;
        // Pitch scales the speed: at pitch 2 a 3 s clip is over in 1.5 s. A negative pitch holds
        // the position still rather than running it backwards.
        s->position_ += unscaledDt * std::max(s->pitch, 0.0f);
        // A clip with no positive length is not ended here and keeps playing until something else
        // stops it.
        if (length <= 0 || s->position_ < length) continue;
        // Subtracting keeps the overshoot: a 2 s loop that reaches 2.1 goes on from 0.1, and a
        // long frame may take off several lengths.
        if (s->loop) {
            while (s->position_ >= length) s->position_ -= length;
        } else {
            s->playing_ = false;
            s->position_ = 0;
            Stopped(*s);
        }
    }
    if (backend_) backend_->FrameEnd(unscaledDt);
}

}  // namespace engine
