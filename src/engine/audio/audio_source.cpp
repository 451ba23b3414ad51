#include "engine/audio/audio_source.h"

#include "engine/engine.h"

namespace engine {

namespace {
Audio& HubOf(const Component& c) { return c.gameObject().engine().audio(); }
}  // namespace

Vec3 AudioSource::position() const { return transform().position(); }

void AudioSource::Awake() { HubOf(*this).Register(this); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    playing_ = false;
    HubOf(*this).Unregister(this);
}

void AudioSource::Play() {
    if (clip.empty() || !isActiveAndEnabled()) return;
    playing_ = true;
    position_ = 0;
    HubOf(*this).Started(*this);
}

void AudioSource::Stop() {
    if (!playing_) return;
    // Cleared before the hub is told, so a Stop called from there returns at once.
    playing_ = false;
    position_ = 0;
    HubOf(*this).Stopped(*this);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (oneShot.empty() || !isActiveAndEnabled()) return;
    HubOf(*this).OneShot(*this, oneShot, volumeScale);
}

}  // namespace engine
