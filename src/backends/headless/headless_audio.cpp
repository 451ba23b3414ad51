#include "backends/headless/headless_audio.h"

#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace backends {

namespace {
std::string GroupName(const engine::AudioSource& s) {
    return s.outputAudioMixerGroup ? s.outputAudioMixerGroup->name() : "Master";
}
}  // namespace

void HeadlessAudio::Attached(engine::Audio& audio) {
    audio_ = &audio;
    // Starting levels go into the map only, so they never appear as Level events.
    for (const auto& name : audio.mixer().ExposedParameters()) {
        float db = 0;
        audio.mixer().GetFloat(name, db);
        levels_[name] = db;
    }
}

void HeadlessAudio::Record(AudioEvent event) {
    if (event.kind == AudioEvent::Kind::Play || event.kind == AudioEvent::Kind::OneShot) ++plays_[event.name];
    if (events_.size() >= kKeptEvents) events_.erase(events_.begin(), events_.begin() + kKeptEvents / 2);
    events_.push_back(std::move(event));
}

void HeadlessAudio::MixerLevelChanged(const std::string& parameter, float decibels) {
    levels_[parameter] = decibels;
    Record({AudioEvent::Kind::Level, parameter, "", decibels});
}

void HeadlessAudio::SourceStarted(engine::AudioSource& source) {
    Record({AudioEvent::Kind::Play, source.clip.name, GroupName(source), source.volume});
}

void HeadlessAudio::SourceStopped(engine::AudioSource& source) {
    Record({AudioEvent::Kind::Stop, source.clip.name, GroupName(source), source.volume});
}

void HeadlessAudio::OneShot(engine::AudioSource& source, const engine::AudioClip& clip, float volumeScale) {
    Record({AudioEvent::Kind::OneShot, clip.name, GroupName(source), source.volume * volumeScale});
}

float HeadlessAudio::level(const std::string& parameter) const {
    auto it = levels_.find(parameter);
    return it == levels_.end() ? 0.0f : it->second;
}

std::string HeadlessAudio::playingIn(const std::string& group) const {
    if (!audio_) return {};
    // When several sources play in the group, the first one listed wins.
    for (auto* s : audio_->PlayingSources())
        if (GroupName(*s) == group) return s->clip.name;
    return {};
}

int HeadlessAudio::timesPlayed(const std::string& clip) const {
    auto it = plays_.find(clip);
    return it == plays_.end() ? 0 : it->second;
}

HeadlessAudio* InstallHeadlessAudio(engine::Engine& engine) {
    auto backend = std::make_shared<HeadlessAudio>();
    // Taken before the move, which may empty backend. The pointer owns nothing and is valid only
    // while the shared backend is still held elsewhere.
    HeadlessAudio* raw = backend.get();
    engine.audio().SetBackend(std::move(backend));
    return raw;
}

}  // namespace backends
