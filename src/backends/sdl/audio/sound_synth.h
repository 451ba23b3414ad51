#pragma once
// The game's sounds, made in code at start-up: no sound files ship with the game.
// Every clip is mono float samples in -1..1.
#include <string>
#include <string_view>
#include <vector>

namespace backends {

struct SoundClip {
    int sampleRate = 48000;
    std::vector<float> samples;
    bool loops = false;  // music
    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};

// "click", "pickup", "ready", "go", "hurry_up", "game_over", "music_garage" and
// "music_drive"; an empty clip for any other name.
SoundClip SynthesizeSound(std::string_view name, int sampleRate);
const std::vector<std::string>& SynthesizedSoundNames();

// The running engine's note: a saw-and-square hum whose pitch follows the revs and
// whose loudness follows the throttle, glided so changes never click.
class EngineHum {
public:
    void Set(float revs, float throttle);  // each 0..1
    void SetRunning(bool on) { running_ = on; }
    // Adds the hum into mono samples.
    void Render(float* out, int count, int sampleRate);

private:
    float targetRevs_ = 0, targetThrottle_ = 0;
    float revs_ = 0, level_ = 0;
    double phase_ = 0, subPhase_ = 0;
    bool running_ = false;
};

// Mixer level in decibels to a linear gain: 0 dB is 1, -80 dB (the game's mute) is 0.
float DecibelsToGain(float db);

}  // namespace backends
