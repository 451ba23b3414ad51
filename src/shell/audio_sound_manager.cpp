/*
 * Sets the four mixer levels and plays one music clip at a time. Awake fills in the groups and
 * clips that are still unset, and Start fetches the source and applies the profile's levels. Every
 * music start applies those levels again before the clip changes, so a caller that wants other
 * levels must set them after starting the music.
 */
#include "shell/audio_sound_manager.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "profile/player.h"
#include "shell/game_sounds.h"

namespace fuelrun {

namespace {
constexpr const char* kMasterVolume = "masterVolume";
constexpr const char* kMusicVolume = "musicVolume";
constexpr const char* kSfxVolume = "sfxVolume";
constexpr const char* kInterfaceVolume = "interfaceVolume";

// The group only leads to its mixer; the parameter name picks the level. Without a group the level
// is dropped.
void SetLevel(engine::AudioMixerGroup* group, const char* parameter, float decibels) {
    if (!group) return;
    group->audioMixer().SetFloat(parameter, decibels);
}
}  // namespace

AudioSoundManager* AudioSoundManager::Instance() {
    AudioSoundManager* m = engine::SingleInstance<AudioSoundManager>::Instance();
    if (!m) engine::Log::Error("singleton erken erişim hatası");
    return m;
}

void AudioSoundManager::Awake() {
    auto& e = gameObject().engine();
    e.DontDestroyOnLoad(&gameObject());
    auto& mixer = e.audio().mixer();
    // Only null groups are filled, so one assigned before waking is kept.
    if (!master) master = &mixer.master();
    if (!sfx) sfx = &mixer.sfx();
    if (!music) music = &mixer.music();
    if (!interface) interface = &mixer.interface();
    if (menuMusic.empty()) menuMusic = sounds::MenuMusic;
    if (gameMusic.empty()) gameMusic = sounds::GameMusic;
}

void AudioSoundManager::Start() {
    asource = gameObject().GetComponent<engine::AudioSource>();
    LoadVolumeData();
}

void AudioSoundManager::SetMusicVolume(float musicVolume) {
    SetLevel(music, kMusicVolume, musicVolume);
    // The preference keeps whole decibels, truncated toward zero (-12.7 -> -12).
    if (Player* p = Player::Instance()) p->preferred_musicVolume = std::trunc(musicVolume);
}

void AudioSoundManager::SetSFXVolume(float sfxVolume) { SetLevel(sfx, kSfxVolume, sfxVolume); }

void AudioSoundManager::SetInterfaceVolume(float interfaceVolume) {
    SetLevel(interface, kInterfaceVolume, interfaceVolume);
}

void AudioSoundManager::SetMasterVolume(float masterVolume) { SetLevel(master, kMasterVolume, masterVolume); }

void AudioSoundManager::LoadVolumeData() {
    Player* p = Player::Instance();
    if (!p) return;
    // Read both first: setting the music level rewrites the music preference.
    float musicLevel = p->preferred_musicVolume;
    float effectLevel = p->preferred_effectVolume;
    // With -7.5 stored, the mixer gets -7.5 while the preference becomes -7.
    SetMusicVolume(musicLevel);
    SetSFXVolume(effectLevel);
    SetInterfaceVolume(effectLevel);
}

void AudioSoundManager::StartMenuMusic() { StartMusic(menuMusic); }

void AudioSoundManager::StartGameMusic() { StartMusic(gameMusic); }

// The levels come first, so they reach the mixer even when there is no source to play on.
void AudioSoundManager::StartMusic(const engine::AudioClip& clip) {
    LoadVolumeData();
    if (!asource) return;
    asource->Stop();
    asource->clip = clip;
    asource->Play();
}

}  // namespace fuelrun
