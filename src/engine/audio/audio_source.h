#pragma once
// A sound source on an object: plays one clip (looping or not) through a mixer
// group, and short one-shot sounds over it. Volume is linear (0 to 1); pitch scales
// the playback speed, which the car's engine sound follows with its revs. Playback
// runs in real time, so it carries on while the time scale is 0.
#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class AudioMixerGroup;

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;  // starts playing when the object is switched on
    float volume = 1.0f;       // 0 to 1, read by the output every frame
    float pitch = 1.0f;        // 1 is the clip's own speed, read every frame
    // The group the sound goes through; null plays straight into the master group.
    AudioMixerGroup* outputAudioMixerGroup = nullptr;
    // In the world: heard from the listener, panned, quieter with distance (full
    // level up to minDistance, then falling as minDistance / distance, no quieter
    // beyond maxDistance) and shifted in pitch by the motion between them.
    bool spatial = false;
    float minDistance = 5;
    float maxDistance = 150;
    // Metres per second, worked out by the audio hub from the object's motion.
    Vec3 velocity() const { return velocity_; }
    Vec3 position() const;

    // Plays clip from its start (restarting it if it plays already). Nothing happens
    // for an empty clip or a source that is switched off.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip, within one pass of it.
    float time() const { return position_; }
    // Plays a clip once over whatever the source plays, at volume x volumeScale.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Audio;
    bool playing_ = false;
    float position_ = 0;
    Vec3 velocity_;
    Vec3 lastWorld_;
    bool tracked_ = false;
};

}  // namespace engine
