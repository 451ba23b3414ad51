#pragma once
// Owns the background music and the three mixer levels (master, music, effects) for
// the whole run; every other part of the game changes volumes only through it.
// Levels are decibels handed to the mixer unchanged: 0 is full, -80 is silence.
#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/single_instance.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace fuelrun {

class AudioSoundManager : public engine::Component, public engine::SingleInstance<AudioSoundManager> {
public:
    // Mixer groups; unset ones are taken from the engine's mixer when the manager wakes.
    engine::AudioMixerGroup* master = nullptr;  // its mixer holds "masterVolume"
    engine::AudioMixerGroup* sfx = nullptr;     // its mixer holds "sfxVolume"
    engine::AudioMixerGroup* music = nullptr;   // its mixer holds "musicVolume"
    engine::AudioMixerGroup* interface = nullptr;  // button clicks; its mixer holds "interfaceVolume"
    engine::AudioSource* asource = nullptr;     // the music player, taken from this object at start
    engine::AudioClip menuMusic;                // the garage music
    engine::AudioClip gameMusic;                // the drive music

    // The manager, or null with the log line "singleton erken erişim hatası" when
    // there is none (read before it was created or after it was destroyed).
    static AudioSoundManager* Instance();

    void Awake() override;
    void Start() override;

    // Sets "musicVolume" and keeps the level, truncated toward zero, as the player's
    // music preference (not saved here).
    void SetMusicVolume(float musicVolume);
    void SetSFXVolume(float sfxVolume);
    // The clicks' level: always the player's effects preference, whatever the effects
    // group is held at.
    void SetInterfaceVolume(float interfaceVolume);
    void SetMasterVolume(float masterVolume);
    // The profile's stored music and effects levels into the mixer (the effects level
    // to the clicks too).
    void LoadVolumeData();
    void StartMenuMusic();
    void StartGameMusic();

private:
    void StartMusic(const engine::AudioClip& clip);
};

}  // namespace fuelrun
