#pragma once
// Mixes the playing sounds into the output: sound effects and one music loop, each
// group behind its own level, all behind the master level, plus the engine hum. The
// levels take the game's mixer parameters "masterVolume", "musicVolume" and
// "sfxVolume" in decibels (0 full, -80 silent).
#include <memory>
#include <string_view>
#include <vector>

#include "backends/sdl/audio/sound_synth.h"

namespace backends {

enum class AudioGroup { Music, Sfx };

class VoiceMixer {
public:
    static constexpr size_t kMaxVoices = 24;  // the oldest effect gives way beyond this

    explicit VoiceMixer(int sampleRate) : sampleRate_(sampleRate) {}

    void Play(std::shared_ptr<const SoundClip> clip, float gain = 1);
    void PlayMusic(std::shared_ptr<const SoundClip> clip);  // replaces the music playing
    void StopMusic() { music_.clip.reset(); }
    // False for a parameter the mixer does not have.
    bool SetVolume(std::string_view parameter, float db);
    EngineHum& hum() { return hum_; }

    // Fills interleaved stereo frames.
    void Mix(float* stereo, int frames);
    size_t effectsPlaying() const { return effects_.size(); }
    bool musicPlaying() const { return music_.clip != nullptr; }

private:
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        size_t at = 0;
        float gain = 1;
    };
    int sampleRate_;
    std::vector<Voice> effects_;
    Voice music_;
    EngineHum hum_;
    float master_ = 1, musicGain_ = 1, sfx_ = 1;
    std::vector<float> scratch_, humScratch_;
};

}  // namespace backends
