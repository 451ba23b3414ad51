// The game's sounds are its own, generated in code: two short music loops from a
// small step sequencer, the effects from a few enveloped notes, and an engine loop
// whose playback speed follows the revs.
#include "backends/sdl/audio_sounds.h"

#include <functional>
#include <map>

#include "backends/sdl/audio_synth.h"
#include "shell/game_sounds.h"

namespace backends {

namespace {
using synth::Envelope;
using synth::MidiToHz;
using synth::Note;
using synth::Wave;

// A step sequencer over a looping buffer: positions are in beats.
class Sequencer {
public:
    // One beat lasts 60 / bpm seconds, so 120 bpm gives 0.5 s and 16 beats fill 8 s. The buffer is
    // held by reference and must outlive the sequencer.
    Sequencer(std::vector<float>& buf, int rate, float bpm) : buf_(buf), rate_(rate), beat_(60.0f / bpm) {}
    // Converts beats to seconds and adds the note on top of what the buffer already holds. The
    // envelope's release comes after the given beats, so a note near the end of the loop rings on
    // into its start.
    void Play(float beat, float beats, int midi, float gain, Wave wave, Envelope env) {
        Note n;
        n.start = beat * beat_;
        n.held = beats * beat_;
        n.hz = MidiToHz(midi);
        n.gain = gain;
        n.wave = wave;
        n.envelope = env;
        synth::AddNote(buf_, rate_, n, /*wrap=*/true);
    }
    void Kick(float beat, float gain) {
        // The pitch falls from 150 to 45 Hz over hold plus release, 0.06 + 0.12 = 0.18 s, which
        // makes the thump.
        Note n{beat * beat_, 0.06f, 150, 45, gain, Wave::Sine, {0.001f, 0.08f, 0.3f, 0.12f}};
        synth::AddNote(buf_, rate_, n, true);
    }
    void Hat(float beat, float gain) {
        // Noise has no pitch: the 1 Hz only feeds AddNote's noise seed, together with the start
        // time, so hats on different beats do not sound identical.
        Note n{beat * beat_, 0.01f, 1, 0, gain, Wave::Noise, {0.001f, 0.02f, 0.2f, 0.03f}};
        synth::AddNote(buf_, rate_, n, true);
    }
    void Snare(float beat, float gain) {
        Note n{beat * beat_, 0.04f, 1, 0, gain, Wave::Noise, {0.001f, 0.05f, 0.4f, 0.1f}};
        synth::AddNote(buf_, rate_, n, true);
        // A short falling triangle at half the gain lies under the noise burst and gives the drum
        // its body.
        Note body{beat * beat_, 0.03f, 190, 160, gain * 0.5f, Wave::Triangle, {0.001f, 0.04f, 0.3f, 0.05f}};
        synth::AddNote(buf_, rate_, body, true);
    }

private:
    std::vector<float>& buf_;
    int rate_;
    float beat_;
};

// The values are attack, decay, sustain and release. A pad chord held 3.6 beats at 120 bpm sounds
// for 1.8 + 0.5 = 2.3 s, so it fades out under the next 2 s bar, and the last chord fades under
// the first.
const Envelope kPad{0.25f, 0.4f, 0.6f, 0.5f};
const Envelope kPluck{0.004f, 0.12f, 0.25f, 0.08f};
const Envelope kBass{0.005f, 0.1f, 0.6f, 0.06f};

// The garage: a relaxed four-chord loop, 16 beats at 120 bpm (8 s).
void GarageMusic(std::vector<float>& buf, int rate) {
    // Notes wrap at the end of the buffer, whose size comes from the clip's length. A change of
    // tempo or bar count needs a matching clip length, or the loop loses the beat at the join.
    Sequencer seq(buf, rate, 120);
    const int roots[4] = {48, 45, 41, 43};  // C, A minor, F, G
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int bar = 0; bar < 4; ++bar) {
        float b = bar * 4.0f;
        for (int n : chords[bar]) seq.Play(b, 3.6f, n, 0.10f, Wave::Triangle, kPad);
        seq.Play(b, 1.5f, roots[bar], 0.30f, Wave::Triangle, kBass);
        // Seven semitones up is a fifth, so the bass goes from 48 to 55 in the first bar.
        seq.Play(b + 2, 1.5f, roots[bar] + 7, 0.22f, Wave::Triangle, kBass);
        // A gentle arpeggio over the chord.
        for (int step = 0; step < 4; ++step)
            seq.Play(b + step + 0.5f, 0.3f, chords[bar][step % 3] + 12, 0.09f, Wave::Sine, kPluck);
        for (int beat = 0; beat < 4; ++beat) seq.Hat(b + beat + 0.5f, 0.05f);
    }
    // Overlapping notes simply add up with no limit, so the level can be set only after the last
    // note is in. The gains above therefore set the balance between parts, not the final loudness.
    synth::Normalize(buf, 0.6f);
}

// Driving: a quicker minor loop with a pumping bass line and drums, 16 beats at 120 bpm.
void DriveMusic(std::vector<float>& buf, int rate) {
    Sequencer seq(buf, rate, 120);
    const int roots[4] = {45, 41, 48, 43};  // A minor, F, C, G
    // One note per beat, read as bar * 4 + beat: the second beat of the third bar is index 9, note
    // 72.
    const int lead[16] = {69, 72, 76, 72, 65, 69, 72, 69, 67, 72, 76, 79, 67, 71, 74, 71};
    for (int bar = 0; bar < 4; ++bar) {
        float b = bar * 4.0f;
        for (int eighth = 0; eighth < 8; ++eighth) {
            // The fourth and eighth bass notes of a bar jump an octave, in the first bar from 45
            // to 57.
            int note = roots[bar] + (eighth % 4 == 3 ? 12 : 0);
            seq.Play(b + eighth * 0.5f, 0.35f, note, 0.22f, Wave::Saw, kBass);
        }
        for (int beat = 0; beat < 4; ++beat) {
            seq.Kick(b + beat, 0.55f);
            seq.Hat(b + beat + 0.5f, 0.07f);
            // Beats count from 0 here, so the snare falls on the second and fourth beat of the
            // bar.
            if (beat % 2 == 1) seq.Snare(b + beat, 0.22f);
            seq.Play(b + beat, 0.4f, lead[bar * 4 + beat], 0.08f, Wave::Square, kPluck);
            // Half a beat later the lead note returns an octave higher and quieter, as an echo.
            seq.Play(b + beat + 0.5f, 0.2f, lead[bar * 4 + beat] + 12, 0.05f, Wave::Square, kPluck);
        }
    }
    synth::Normalize(buf, 0.6f);
}

// Adds a note without wrapping, so whatever runs past the end of the buffer is cut off. An endHz
// of 0 keeps the pitch steady. The Note is filled by position and depends on the order of its
// fields.
void AddTone(std::vector<float>& buf, int rate, float start, float held, float hz, float endHz, Wave wave,
             Envelope env, float gain = 0.5f) {
    synth::AddNote(buf, rate, Note{start, held, hz, endHz, gain, wave, env});
}

void Click(std::vector<float>& buf, int rate) {
    AddTone(buf, rate, 0, 0.01f, 1800, 1200, Wave::Square, {0.001f, 0.02f, 0.2f, 0.03f});
    AddTone(buf, rate, 0, 0.005f, 1, 0, Wave::Noise, {0.001f, 0.01f, 0.1f, 0.01f}, 0.2f);
    synth::Normalize(buf, 0.5f);
}

void Pickup(std::vector<float>& buf, int rate) {
    AddTone(buf, rate, 0, 0.08f, MidiToHz(76), 0, Wave::Square, kPluck);
    // Starts 0.01 s after the first tone's hold ends, while that tone is still fading, and slides
    // upwards from note 83 to 88.
    AddTone(buf, rate, 0.09f, 0.16f, MidiToHz(83), MidiToHz(88), Wave::Square, kPluck);
    synth::Normalize(buf, 0.7f);
}

void Ready(std::vector<float>& buf, int rate) {
    AddTone(buf, rate, 0, 0.25f, 660, 0, Wave::Square, {0.005f, 0.05f, 0.8f, 0.1f});
    synth::Normalize(buf, 0.7f);
}

void Go(std::vector<float>& buf, int rate) {
    AddTone(buf, rate, 0, 0.5f, 1320, 0, Wave::Square, {0.005f, 0.05f, 0.8f, 0.15f});
    // A softer triangle an octave below the 1320 Hz tone, at the same pitch as Ready, fills out
    // the sound.
    AddTone(buf, rate, 0, 0.5f, 660, 0, Wave::Triangle, {0.005f, 0.05f, 0.8f, 0.15f}, 0.3f);
    synth::Normalize(buf, 0.75f);
}

void HurryUp(std::vector<float>& buf, int rate) {
    // Three high-low pairs, 0.28 s apart. The last low tone starts at 0.69 s and has faded by 0.81
    // s, so a shorter clip would cut it.
    for (int i = 0; i < 3; ++i) {
        AddTone(buf, rate, i * 0.28f, 0.1f, 880, 0, Wave::Square, {0.003f, 0.03f, 0.8f, 0.04f});
        AddTone(buf, rate, i * 0.28f + 0.13f, 0.08f, 660, 0, Wave::Square, {0.003f, 0.03f, 0.8f, 0.04f});
    }
    synth::Normalize(buf, 0.7f);
}

void GameOver(std::vector<float>& buf, int rate) {
    const int notes[4] = {67, 64, 60, 55};
    // The first three notes are short and steady; the last is held for 0.55 s and sinks from note
    // 55 to 50. It starts at 0.9 s and its release ends at 1.65 s.
    for (int i = 0; i < 4; ++i)
        AddTone(buf, rate, i * 0.3f, i == 3 ? 0.55f : 0.22f, MidiToHz(notes[i]), i == 3 ? MidiToHz(50) : 0, Wave::Saw,
                {0.01f, 0.1f, 0.6f, 0.2f});
    synth::Normalize(buf, 0.7f);
}

// One second of a four-cylinder idle: whole-number frequencies, so the loop joins
// seamlessly; the output plays it faster with the revs.
void EngineLoop(std::vector<float>& buf, int rate) {
    // With no attack, decay or release and full sustain, the level is 1 throughout; any fade would
    // be heard as a pulse on every pass of the loop.
    const Envelope held{0, 0, 1, 0};
    const float length = static_cast<float>(buf.size()) / rate;
    AddTone(buf, rate, 0, length, 40, 0, Wave::Saw, held, 0.5f);
    AddTone(buf, rate, 0, length, 80, 0, Wave::Square, held, 0.2f);
    AddTone(buf, rate, 0, length, 120, 0, Wave::Sine, held, 0.2f);
    AddTone(buf, rate, 0, length, 1, 0, Wave::Noise, held, 0.05f);
    synth::Normalize(buf, 0.5f);
}

using Renderer = std::function<void(std::vector<float>&, int)>;
const std::map<std::string, std::pair<const engine::AudioClip*, Renderer>>& Sounds() {
    namespace s = fuelrun::sounds;
    // Built once, on the first call. Each entry keeps the clip itself, for its length, beside the
    // function that renders it. Clip names must differ, since the map keeps only one entry per
    // name.
    static const std::map<std::string, std::pair<const engine::AudioClip*, Renderer>> table = {
        {s::MenuMusic.name, {&s::MenuMusic, GarageMusic}}, {s::GameMusic.name, {&s::GameMusic, DriveMusic}},
        {s::Click.name, {&s::Click, Click}},               {s::Pickup.name, {&s::Pickup, Pickup}},
        {s::Ready.name, {&s::Ready, Ready}},               {s::Go.name, {&s::Go, Go}},
        {s::HurryUp.name, {&s::HurryUp, HurryUp}},         {s::GameOver.name, {&s::GameOver, GameOver}},
        {s::Engine.name, {&s::Engine, EngineLoop}},
    };
    return table;
}
}  // namespace

std::vector<float> RenderGameSound(const std::string& name, int sampleRate) {
    auto it = Sounds().find(name);
    if (it == Sounds().end() || sampleRate <= 0) return {};
    // The buffer starts silent because the renderers only add to it. The fraction of a sample is
    // dropped: 0.5 s at 11025 Hz gives 5512 samples.
    std::vector<float> buf(static_cast<size_t>(it->second.first->length * sampleRate), 0.0f);
    it->second.second(buf, sampleRate);
    return buf;
}

// The names come out in the map's sorted order, not in the order of the table.
std::vector<std::string> GameSoundNames() {
    std::vector<std::string> names;
    for (auto& [name, entry] : Sounds()) names.push_back(name);
    return names;
}

}  // namespace backends
