#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"

namespace engine {

Audio::Audio() {
    mixer_.SetChangeListener([this](const std::string& name, float db) {
        Tell([&](AudioBackend& b) { b.MixerLevelChanged(name, db); });
    });
}

Audio::~Audio() {
    SetBackend(nullptr);
    for (auto& r : renderers_) r->Detached();
    renderers_.clear();
}

void Audio::AddRenderer(std::shared_ptr<AudioBackend> renderer) {
    if (!renderer) return;
    renderers_.push_back(std::move(renderer));
    renderers_.back()->Attached(*this);
}

void Audio::RemoveRenderer(const AudioBackend* renderer) {
    auto it = std::find_if(renderers_.begin(), renderers_.end(), [&](auto& r) { return r.get() == renderer; });
    if (it == renderers_.end()) return;
    (*it)->Detached();
    renderers_.erase(it);
}

void Audio::ListenerOn(AudioListener* l) {
    ListenerOff(l);
    listeners_.push_back(l);
    listenerTracked_ = false;  // a new point of view has not moved yet
}

void Audio::ListenerOff(AudioListener* l) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
    listenerTracked_ = false;
}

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
    Tell([&](AudioBackend& b) { b.SourceGone(*s); });
}

float Audio::LastPlayGain(const std::string& clipName) const {
    auto it = lastPlayGain_.find(clipName);
    return it == lastPlayGain_.end() ? -1.0f : it->second;
}

void Audio::Started(AudioSource& s) {
    lastPlayGain_[s.clip.name] = std::max(s.volume, 0.0f) * mixer_.GroupGain(s.outputAudioMixerGroup);
    s.tracked_ = false;
    Tell([&](AudioBackend& b) { b.SourceStarted(s); });
}

void Audio::Stopped(AudioSource& s) {
    Tell([&](AudioBackend& b) { b.SourceStopped(s); });
}

void Audio::OneShot(AudioSource& s, const AudioClip& clip, float volumeScale) {
    lastPlayGain_[clip.name] =
        std::max(s.volume, 0.0f) * std::max(volumeScale, 0.0f) * mixer_.GroupGain(s.outputAudioMixerGroup);
    Tell([&](AudioBackend& b) { b.OneShot(s, clip, volumeScale); });
}

void Audio::FrameEnd(float unscaledDt) {
    for (size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* s = sources_[i];
        if (!s->playing_) continue;
        float length = s->clip.length;
        s->position_ += unscaledDt * std::max(s->pitch, 0.0f);
        if (length <= 0 || s->position_ < length) continue;
        if (s->loop) {
            while (s->position_ >= length) s->position_ -= length;
        } else {
            s->playing_ = false;
            s->position_ = 0;
            Stopped(*s);
        }
    }
    Track(unscaledDt);
    Tell([&](AudioBackend& b) { b.FrameEnd(unscaledDt); });
}

// Speeds come from the distance moved over the frame; a jump (a reset, a new
// listener) gives no speed rather than a shriek of Doppler.
void Audio::Track(float dt) {
    constexpr float kJump = 150;  // m/s: faster than anything in the game drives
    auto speedOf = [&](Vec3 now, Vec3 before, bool tracked) {
        if (!tracked || dt <= 0) return Vec3{};
        Vec3 v = (now - before) * (1.0f / dt);
        return v.Length() > kJump ? Vec3{} : v;
    };
    if (!listeners_.empty()) {
        const Transform& t = listeners_.back()->transform();
        Vec3 p;
        Quat r;
        t.WorldPose(p, r);
        listener_.velocity = speedOf(p, lastListener_, listenerTracked_);
        listener_.position = p;
        listener_.forward = r.Rotate(Vec3::Forward());
        listener_.up = r.Rotate(Vec3::Up());
        lastListener_ = p;
        listenerTracked_ = true;
    } else {
        listener_ = {};
    }
    for (AudioSource* s : sources_) {
        if (!s->spatial || !s->playing_) {
            s->tracked_ = false;
            continue;
        }
        Vec3 p = s->position();
        s->velocity_ = speedOf(p, s->lastWorld_, s->tracked_);
        s->lastWorld_ = p;
        s->tracked_ = true;
    }
}

}  // namespace engine
