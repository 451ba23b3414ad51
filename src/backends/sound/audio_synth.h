#pragma once
// The building blocks of the game's sounds: oscillators, envelopes and notes rendered
// into sample buffers. Every sound of the game is made with these in code; there are
// no recorded sound files. Nothing here needs an audio device.
#include <cstdint>
#include <vector>

namespace backends::synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Attack, decay and release in seconds; sustain is a level from 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    // The level at t seconds into a note held for `held` seconds (the release follows).
    float At(float t, float held) const;
};

struct Note {
    float start = 0;      // seconds
    float held = 0.1f;    // seconds before the release begins
    float hz = 440;
    float endHz = 0;      // when set, the pitch slides to it over the note
    float gain = 0.5f;
    Wave wave = Wave::Square;
    Envelope envelope;
};

float MidiToHz(int midi);

// Adds a note into buf (mono samples at sampleRate). With wrap, a note running past
// the end continues at the start, so loops join without a gap.
void AddNote(std::vector<float>& buf, int sampleRate, const Note& note, bool wrap = false);

// Scales buf so its loudest sample has the given magnitude (a silent buffer stays so).
void Normalize(std::vector<float>& buf, float peak);

float Peak(const std::vector<float>& buf);
float Rms(const std::vector<float>& buf);

}  // namespace backends::synth
